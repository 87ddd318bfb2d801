#include "ListPane.h"

#include "FormBuilder.h"
#include "lists/ListFile.h"
#include "widgets/TextArea.h"

namespace app {

using namespace form;

ListPane::ListPane(QWidget* tab, const PageContext& context, Names names, const QString& caption,
                   QRect areaPlace, Command command)
    : context_(context),
      caption_(label(tab, names.label, caption, areaPlace.x(), areaPlace.y() - 16)),
      area_(listMemo(tab, names.area, areaPlace.x(), areaPlace.y(), areaPlace.width(),
                     areaPlace.height())),
      button_(form::button(tab, names.button,
                           command == Command::Open ? QStringLiteral("Abrir")
                                                    : QStringLiteral("Guardar"),
                           areaPlace.right() - 73, areaPlace.bottom() + 8, 75, 25)) {
    QObject::connect(button_, &QPushButton::clicked, area_,
                     [this, command] { command == Command::Open ? open() : save(); });
}

std::string ListPane::text() const {
    return widgets::readText(*area_);
}

void ListPane::show(std::string_view text, lists::LineBreak lineBreak) {
    widgets::writeText(*area_, text);
    lineBreak_ = lineBreak;
}

void ListPane::clear() {
    area_->clear();
}

void ListPane::open() {
    context_.run([this] {
        if (!context_.openDialog.Execute())
            return;
        const lists::ListFileText file = lists::readListFile(context_.openDialog.FileName);
        show(file.text, file.lineBreak);
    });
}

void ListPane::save() {
    context_.run([this] {
        if (!context_.saveDialog.Execute())
            return;
        lists::writeListFile(context_.saveDialog.FileName, text(), lineBreak_);
    });
}

} // namespace app
