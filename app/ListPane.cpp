#include "ListPane.h"

#include "EncodingMenu.h"
#include "FormBuilder.h"
#include "ListCommand.h"
#include "ListToolsMenu.h"
#include "RecentFiles.h"
#include "lists/ListFile.h"
#include "lists/MemoryFailure.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/LocaleName.h"
#include "platform/QtText.h"
#include "widgets/BusyCursor.h"
#include "widgets/ListArea.h"

#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <system_error>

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
                           areaPlace.right() - 73, areaPlace.bottom() + 8, 75, 25)),
      lineCount_(label(tab, (std::string(names.area) + "Lines").c_str(), QString(), areaPlace.x(),
                       areaPlace.bottom() + 8)) {
    // The room left of the button, level with it and a little below: a count
    // with what it is made of takes two lines there.
    lineCount_->setGeometry(areaPlace.x(), areaPlace.bottom() + 8, button_->x() - 6 - areaPlace.x(),
                            28);
    lineCount_->setWordWrap(true);
    lineCount_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QObject::connect(button_, &QPushButton::clicked, area_, [this, command] {
        if (command == Command::Open)
            open();
        else
            save();
    });
    QObject::connect(area_, &widgets::ListArea::fileDropped, area_,
                     [this](const std::string& path) { load(path); });
    area_->addContextMenuEntries([this](QMenu& menu) {
        addListToolsMenu(menu, [this](lists::ListTool tool) { applyTool(tool); });
        addEncodingEntries(menu);
        addRecentFilesMenu(menu, [this](const RecentFile& file) {
            context_.run([&] { read(file.path, file.encoding); });
        });
    });
    // Counted where Scintilla tells of a changed text: typing, paste, undo.
    QObject::connect(area_, &QsciScintillaBase::SCN_UPDATEUI, area_, [this](int updated) {
        if (updated & QsciScintillaBase::SC_UPDATE_CONTENT)
            showLineCount();
    });
    setFormat({});
    showLineCount();
}

std::string utf8FallbackQuestion(platform::Encoding encoding) {
    return "La lista tiene caracteres que " + platform::encodingName(encoding) +
           " no puede guardar. ¿Guardarla en UTF-8 con la marca de orden de bytes (BOM), "
           "para que los programas de Windows la lean como UTF-8?";
}

QString spanishNumber(size_t n) {
    return QString::fromStdString(lists::groupedCount(n, '.'));
}

double workShare(size_t input) {
    return input > widgets::ListArea::largeText / 2 ? 0.8 : 1.0;
}

QString ListPane::lineCountText() const {
    const size_t n = area_->lineCount();
    QString text =
        spanishNumber(n) + (n == 1 ? QStringLiteral(" línea") : QStringLiteral(" líneas"));
    if (const QString detail = lineCountDetail(); !detail.isEmpty())
        text += QStringLiteral(" (") + detail + QStringLiteral(")");
    return text;
}

QString ListPane::lineCountDetail() const {
    // The size alone: the text itself would move the buffer's gap at every key.
    return !countDetail_.isEmpty() && area_->textSize() == countDetailFor_ ? countDetail_
                                                                           : QString();
}

void ListPane::explainLineCount(const QString& detail) {
    countDetail_ = detail;
    countDetailFor_ = area_->textSize();
    showLineCount();
}

void ListPane::showLineCount() {
    const QString text = lineCountText();
    if (area_->accessibleDescription() == text && !lineCount_->text().isEmpty())
        return;
    // Screen readers read it with the area, whole.
    area_->setAccessibleDescription(text);
    // The count must fit its room at any length: wrapped, or else without what
    // it is made of, which its tooltip then tells.
    const QRect room = lineCount_->contentsRect();
    const auto fits = [&](const QString& shown) {
        return lineCount_->fontMetrics()
                   .boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, shown)
                   .height() <= room.height();
    };
    const bool whole = fits(text);
    QString shown = text;
    if (!whole)
        shown.truncate(shown.indexOf(QStringLiteral(" (")));
    lineCount_->setText(shown);
    lineCount_->setToolTip(whole ? QString() : text);
}

namespace {

// What a tool that drops lines did: "se quitaron 32 líneas repetidas".
QString removedLines(size_t removed, const QString& kind) {
    if (removed == 0)
        return QStringLiteral("no se quitó ninguna línea");
    if (removed == 1)
        return QStringLiteral("se quitó 1 línea") +
               (kind.isEmpty() ? kind : QStringLiteral(" ") + kind);
    return QStringLiteral("se quitaron ") + spanishNumber(removed) + QStringLiteral(" líneas") +
           (kind.isEmpty() ? kind : QStringLiteral(" ") + kind + QStringLiteral("s"));
}

QString toolWord(lists::ListTool tool, size_t removed) {
    switch (tool) {
    case lists::ListTool::RemoveDuplicates:
        return removedLines(removed, QStringLiteral("repetida"));
    case lists::ListTool::RemoveBlankLines:
        return removedLines(removed, QStringLiteral("vacía"));
    case lists::ListTool::KeepRepeated:
    case lists::ListTool::KeepUnique:
        return removedLines(removed, QString());
    default:
        return QString(); // the same lines, which the list shows in their new order
    }
}

} // namespace

void ListPane::applyTool(lists::ListTool tool) {
    const auto work = [&](std::span<const ListInput> in, platform::Progress& progress) {
        const platform::Collator collator =
            context_.collator.withOptions({.numeric = tool == lists::ListTool::NaturalOrder ||
                                                      tool == lists::ListTool::NaturalDescending});
        const std::vector<std::string_view> kept =
            lists::applyListTool(tool, in[0].lines, collator, &progress);
        return ListResult(lists::joinLines(kept, &progress),
                          toolWord(tool, in[0].lines.size() - kept.size()));
    };
    runListCommand(context_,
                   {QStringLiteral("Aplicando la herramienta..."), "change", {this}, *this, work});
}

void ListPane::replaceText(std::string_view text, widgets::ProgressBox& box) {
    // A large text fills in pieces, the window repainting between them; a fill
    // is one undo step too, but keeps only the one text it replaced.
    if (text.size() > widgets::ListArea::largeText)
        area_->setTextWithProgress(text, box);
    else
        area_->replaceText(text);
    showLineCount();
}

std::string_view ListPane::text() const {
    return area_->text();
}

void ListPane::show(std::string_view text, const lists::ListFormat& format,
                    widgets::ProgressBox* box) {
    // A large text fills in pieces, the window repainting between them.
    lists::namingMemory("show", {text}, [&] {
        if (box ? area_->setTextWithProgress(text, *box)
                : area_->setTextWithProgress(text, area_->window())) {
            setFormat(format);
            readEncoding_ = format.encoding;
        }
    });
    showLineCount();
}

void ListPane::setFormat(const lists::ListFormat& format) {
    format_ = format;
    area_->setToolTip(platform::toQString(lists::describeFormat(format_)));
}

void ListPane::clear() {
    area_->clearText();
    showLineCount();
}

bool ListPane::open() {
    bool filled = false;
    context_.run([&] {
        if (context_.openDialog.Execute())
            filled = read(context_.openDialog.FileName);
    });
    return filled;
}

void ListPane::load(const std::string& path) {
    context_.run([&] { read(path); });
}

bool ListPane::read(const std::string& path, lists::ReadEncoding encoding) {
    try {
        std::optional<widgets::BusyCursor> busy(std::in_place); // the encoding is found first
        // Finding the encoding takes a pass over the whole file: a large one
        // is looked at beside the event loop, which keeps the window painted.
        std::optional<lists::ListFileReader> file;
        std::error_code unknownSize;
        const auto size = std::filesystem::file_size(path, unknownSize);
        // One box for the look and the fill: the look is a third of the
        // reading, the fill reads the file again.
        widgets::LongCommand command = context_.longCommand(QStringLiteral("Leyendo la lista..."));
        if (!unknownSize && size > widgets::ListArea::largeText) {
            if (!command.run(
                    [&](platform::Progress& progress) {
                        file.emplace(path, path, encoding, &progress);
                    },
                    1.0 / 3))
                return false;
        } else {
            file.emplace(path, path, encoding);
        }
        // The file goes into the area as it is read, so a large one is never
        // held twice and the window repaints while it comes.
        if (file->size() > widgets::ListArea::largeText)
            busy.reset(); // a large file shows its own progress
        if (area_->fillWithProgress(
                file->expectedTextSize(), [&] { return file->next(); }, command.box())) {
            setFormat(file->format());
            readEncoding_ = file->format().encoding;
            openedPath_ = path;
            rememberOpened({std::filesystem::absolute(path).string(), file->format().encoding});
            showLineCount();
            return true;
        }
        return false;
    } catch (const std::bad_alloc&) {
        throw platform::Failure::notEnoughMemory(path);
    }
}

void ListPane::save() {
    context_.run([this] {
        if (!context_.saveDialog.Execute())
            return;
        QElapsedTimer started;
        started.start();
        const std::string path = context_.saveDialog.FileName;
        const std::string_view list = text();
        lists::ListFormat format = format_;
        // A large list saves beside the window, as the commands run; a cancel
        // leaves the file as it was.
        const auto write = [&](const std::function<void(platform::Progress&)>& work) {
            return context_.runLong(QStringLiteral("Guardando la lista..."), work, started);
        };
        std::optional<size_t> unencodable;
        if (!write([&](platform::Progress& progress) {
                unencodable =
                    lists::writeListFileIfEncodable(path, list, format, &progress, readEncoding_);
            }))
            return;
        // Never a substitute for a character the encoding cannot hold. A
        // Windows code page falls back to UTF-8 with the byte-order mark that
        // tells Windows programs it is UTF-8; UTF-8 itself may not hold a
        // UTF-16 unit without its pair: then the save below says which.
        if (unencodable) {
            if (format.encoding != platform::Encoding::Utf8 &&
                !context_.dialogs.ask(utf8FallbackQuestion(format.encoding)))
                return;
            format = {{platform::Encoding::Utf8, true}, format.lineBreak};
            started.start(); // the question's time is not the save's
            if (!write([&](platform::Progress& progress) {
                    lists::writeListFile(path, list, format, &progress, readEncoding_);
                }))
                return;
        }
        setFormat(format);
    });
}

void ListPane::addEncodingEntries(QMenu& menu) {
    addEncodingMenu(menu, {format_, !openedPath_.empty(),
                           [this](const platform::TextEncoding& encoding) {
                               setFormat({encoding, format_.lineBreak});
                           },
                           [this](platform::Encoding encoding) {
                               const std::string path = openedPath_;
                               context_.run([&] { read(path, encoding); });
                           }});
}

} // namespace app
