#include "ListPane.h"

#include "FormBuilder.h"
#include "lists/ListFile.h"
#include "lists/MemoryFailure.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "widgets/BusyCursor.h"
#include "widgets/ListArea.h"

#include <new>
#include <optional>

namespace app {

using namespace form;

ListPane::ListPane(QWidget* tab, const PageContext& context, Names names, const QString& caption,
                   QRect areaPlace, Command command)
    : context_(context),
      caption_(label(tab, names.label, caption, areaPlace.x(), areaPlace.y() - 16)),
      area_(listArea(tab, names.area, areaPlace.x(), areaPlace.y(), areaPlace.width(),
                     areaPlace.height())),
      button_(form::button(tab, names.button,
                           command == Command::Open ? QStringLiteral("Abrir")
                                                    : QStringLiteral("Guardar"),
                           areaPlace.right() - 73, areaPlace.bottom() + 8, 75, 25)) {
    QObject::connect(button_, &QPushButton::clicked, area_,
                     [this, command] { command == Command::Open ? open() : save(); });
    QObject::connect(area_, &widgets::ListArea::fileDropped, area_,
                     [this](const std::string& path) { load(path); });
}

std::string_view ListPane::text() const {
    return area_->text();
}

void ListPane::show(std::string_view text, lists::LineBreak lineBreak) {
    // A large text fills in pieces, the window repainting between them.
    lists::namingMemory("show", {text}, [&] {
        if (area_->setTextWithProgress(text, area_->window()))
            lineBreak_ = lineBreak;
    });
}

void ListPane::clear() {
    area_->clearText();
}

void ListPane::open() {
    context_.run([this] {
        if (context_.openDialog.Execute())
            read(context_.openDialog.FileName);
    });
}

void ListPane::load(const std::string& path) {
    context_.run([&] { read(path); });
}

void ListPane::read(const std::string& path) {
    try {
        // The file goes into the area as it is read, so a large one is never
        // held twice and the window repaints while it comes.
        platform::FileReader file(path);
        lists::ListFileDecoder decoder(path);
        const auto nextText = [&]() -> std::string_view {
            for (;;) {
                const std::string_view piece = file.next();
                if (piece.empty())
                    return piece;
                if (const std::string_view text = decoder.decode(piece); !text.empty())
                    return text;
            }
        };
        std::optional<widgets::BusyCursor> busy;
        if (file.size() <= widgets::ListArea::largeText)
            busy.emplace(); // a large file shows its own progress
        if (area_->fillWithProgress(file.size(), nextText, area_->window()))
            lineBreak_ = decoder.lineBreak();
    } catch (const std::bad_alloc&) {
        throw platform::Failure::notEnoughMemory(path);
    }
}

void ListPane::save() {
    context_.run([this] {
        if (!context_.saveDialog.Execute())
            return;
        const widgets::BusyCursor busy;
        lists::writeListFile(context_.saveDialog.FileName, text(), lineBreak_);
    });
}

} // namespace app
