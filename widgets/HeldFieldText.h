#pragma once
// A line edit lays its whole text out as one line, so a field of many
// megabytes (read from a file someone else wrote) would hold the window up for
// seconds. Such a text is shown cut, and kept whole for as long as the field
// shows it unchanged: nothing of it is lost when the field is written back.

#include <string>
#include <string_view>

#include <QString>

class QLineEdit;

namespace widgets {

// The longest start of text within limit bytes that does not end inside a
// character; text is longer than limit.
std::string_view cutAtCharacter(std::string_view text, size_t limit);

class HeldFieldText {
  public:
    // Far beyond any name a field takes, and still laid out at once.
    static constexpr size_t shownBytes = 1 << 16;

    explicit HeldFieldText(QLineEdit& edit) : edit_(edit) {}
    // Shows text (bytes as the text codec reads them) in the edit.
    void set(std::string_view text);
    // The whole text while the edit shows the cut one; else what the edit holds.
    std::string text() const;

  private:
    QLineEdit& edit_;
    std::string whole_; // empty unless the edit shows a cut text
    QString shown_;     // the cut text as shown
};

} // namespace widgets
