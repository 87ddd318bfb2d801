#pragma once
// One list of a tab: its caption, its list area and its "Abrir" or "Guardar"
// button. The form puts the caption just above the area and the button under
// the area's right edge, so the area's place gives all three.
//
// The area keeps the line break it is saved with: LF, or the first break of
// the file last opened into it; a result takes the break of its tab's first list.

#include "PageContext.h"
#include "lists/ListText.h"

#include <QRect>
#include <QString>
#include <string>
#include <string_view>

class QLabel;
class QPushButton;
class QWidget;
namespace widgets {
class ListArea;
}

namespace app {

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
    lists::LineBreak lineBreak() const { return lineBreak_; }
    // Replaces the area's text in one fill; it is then saved with lineBreak.
    void show(std::string_view text, lists::LineBreak lineBreak);
    void clear();

    void open(); // the form's "Abrir" handlers: BitBtn3, BitBtn4, BitBtn6, BitBtn10
    void save(); // the form's "Guardar" handlers: BitBtn5, BitBtn7, BitBtn11

  private:
    // Opens a file into the area, as "Abrir" does once its dialog has answered;
    // a file dropped on the area comes here too.
    void load(const std::string& path);
    void read(const std::string& path); // throws platform::Failure

    const PageContext& context_;
    QLabel* caption_;
    widgets::ListArea* area_;
    QPushButton* button_;
    lists::LineBreak lineBreak_ = lists::LineBreak::Lf;
};

} // namespace app
