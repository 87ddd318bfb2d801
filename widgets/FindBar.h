#pragma once
// Find and go-to-line inside a list area, which has no scroll bars: Ctrl+F
// opens a field at the foot of the area, Enter or F3 goes to the next match,
// Shift+Enter or Shift+F3 to the previous one (from the other end when none is
// left), Esc closes it and gives the area the focus back; Ctrl+G asks "Ir a la
// línea". Matches are by the user's locale, neither case nor accents counting
// (platform::TextSearch); a long search runs beside the window with its
// progress and "Cancelar".

#include <QFrame>

class QLabel;
class QLineEdit;

namespace widgets {

class ListArea;

class FindBar : public QFrame {
    Q_OBJECT
  public:
    // Made hidden inside the area, whose keys it watches.
    explicit FindBar(ListArea* area);

    enum class Mode { Find, GoToLine };
    void open(Mode mode);
    // Selects the next (or previous) match of the field's text after (before)
    // the selection; false when there is none in the whole list.
    bool findNext(bool backward = false);
    // Shows line n (from 1) with the caret at its start.
    void goToLine(long n);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void place();
    void close();
    void act(bool backward);

    ListArea* area_;
    Mode mode_ = Mode::Find;
    QLabel* caption_;
    QLineEdit* field_;
    QLabel* status_;
};

} // namespace widgets
