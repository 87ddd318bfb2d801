#pragma once
// One list of a tab: its caption, its list area and its "Abrir" or "Guardar"
// button. The form puts the caption just above the area and the button under
// the area's right edge, so the area's place gives all three.
//
// The area keeps the format it is saved with: the encoding, byte-order mark
// and first line break of the file last opened into it (UTF-8 and LF before
// any); a result takes the format of its tab's first list. Its context menu
// shows the encoding and lets the user choose another.

#include "PageContext.h"
#include "lists/ListDocument.h"
#include "lists/ListFile.h"
#include "lists/ListTools.h"

#include <QRect>
#include <QString>
#include <string>
#include <string_view>

class QLabel;
class QMenu;
class QPushButton;
class QWidget;
namespace widgets {
class ListArea;
class ProgressBox;
} // namespace widgets

namespace app {

// A count as Spanish writes it: 1.000.000
QString spanishNumber(size_t n);

// The share of a command's progress bar that its work fills, when it reads
// input bytes and then shows its result: a result that large fills the rest
// of the same bar.
double workShare(size_t input);

// Asked before a list whose encoding cannot hold a character of it is saved in
// UTF-8 with a byte-order mark instead.
std::string utf8FallbackQuestion(platform::Encoding encoding);

class ListPane {
  public:
    enum class Command { Open, Save };

    struct Names {
        const char* label;
        const char* area;
        const char* button;
    };

    ListPane(QWidget* tab, const PageContext& context, Names names, const QString& caption,
             QRect areaPlace, Command command);

    widgets::ListArea* area() const { return area_; }
    QPushButton* button() const { return button_; }

    // The area's text: bytes, LF after every line that has a break. A view
    // into the area, valid until its text changes.
    std::string_view text() const;
    const lists::ListFormat& format() const { return format_; }
    // Replaces the area's text in one fill; it is then saved in format. box:
    // the command's, which a large fill goes on in.
    void show(std::string_view text, const lists::ListFormat& format,
              widgets::ProgressBox* box = nullptr);
    // Replaces the text with a tool's result, as one undo step, in the format
    // it has. box: the command's, which a large fill goes on in.
    void replaceText(std::string_view text, widgets::ProgressBox& box);
    // Adds to the line count what it is made of ("5 de la lista 1, ..."),
    // until the text changes.
    void explainLineCount(const QString& detail);
    void clear();
    // Opens a file into the area as "Abrir" does once its dialog has answered.
    void openFile(const std::string& path) { load(path); }
    // What the line count under the area says, whole (its label may show it
    // shorter, where it would not fit).
    QString lineCountText() const;

    // The form's "Abrir" handlers: BitBtn3, BitBtn4, BitBtn6, BitBtn10. True
    // when a file filled the area.
    bool open();
    void save(); // the form's "Guardar" handlers: BitBtn5, BitBtn7, BitBtn11

  private:
    // Opens a file into the area, as "Abrir" does once its dialog has answered;
    // a file dropped on the area comes here too.
    void load(const std::string& path);
    // True when the file filled the area. Throws platform::Failure.
    bool read(const std::string& path, lists::ReadEncoding encoding = std::nullopt);
    void setFormat(const lists::ListFormat& format);
    void addEncodingEntries(QMenu& menu);
    void applyTool(lists::ListTool tool); // one of the context menu's "Herramientas"
    void showLineCount();
    // What the line count is made of, while the text is the one it was given for.
    QString lineCountDetail() const;

    const PageContext& context_;
    QLabel* caption_;
    widgets::ListArea* area_;
    QPushButton* button_;
    QLabel* lineCount_;         // "1.000 líneas", left of the button
    QString countDetail_;       // what the count is made of, for the text it was given for
    size_t countDetailFor_ = 0; // that text's size
    lists::ListFormat format_;
    // The encoding the text was read in, which a save in another keeps in mind.
    platform::Encoding readEncoding_ = platform::Encoding::Utf8;
    std::string openedPath_; // the file last opened into the area, to read again
};

} // namespace app
