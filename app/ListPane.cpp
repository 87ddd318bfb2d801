#include "ListPane.h"

#include "EncodingMenu.h"
#include "FormBuilder.h"
#include "ListToolsMenu.h"
#include "RecentFiles.h"
#include "lists/ListFile.h"
#include "lists/MemoryFailure.h"
#include "platform/Failure.h"
#include "platform/Files.h"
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
                       areaPlace.bottom() + 14)) {
    QObject::connect(button_, &QPushButton::clicked, area_,
                     [this, command] { command == Command::Open ? open() : save(); });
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
    QString digits = QString::number(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char('.'));
    return digits;
}

QString ListPane::lineCountText() const {
    const size_t n = area_->lineCount();
    QString text =
        spanishNumber(n) + (n == 1 ? QStringLiteral(" línea") : QStringLiteral(" líneas"));
    // The size alone: the text itself would move the buffer's gap at every key.
    if (!countDetail_.isEmpty() && area_->textSize() == countDetailFor_)
        text += QStringLiteral(" (") + countDetail_ + QStringLiteral(")");
    return text;
}

void ListPane::explainLineCount(const QString& detail) {
    countDetail_ = detail;
    countDetailFor_ = area_->textSize();
    showLineCount();
}

void ListPane::showLineCount() {
    const QString text = lineCountText();
    if (lineCount_->text() == text)
        return;
    lineCount_->setText(text);
    lineCount_->adjustSize();
    // Screen readers read it with the area.
    area_->setAccessibleDescription(text);
}

void ListPane::applyTool(lists::ListTool tool) {
    context_.runBusy([&] {
        QElapsedTimer started;
        started.start();
        std::optional<platform::Collator> numeric;
        if (tool == lists::ListTool::NaturalOrder)
            numeric.emplace(platform::Collator::localeFromEnvironment(),
                            platform::CollatorOptions{false, true});
        const platform::Collator& collator = numeric ? *numeric : context_.collator;
        const std::string_view list = text();
        std::string result;
        if (!context_.runLong(
                QStringLiteral("Aplicando la herramienta..."),
                [&](platform::Progress& progress) {
                    lists::namingMemory("change", {list}, [&] {
                        result = lists::joinLines(
                            lists::applyListTool(tool,
                                                 lists::splitLines(list, '\n', &progress).lines,
                                                 collator, &progress),
                            &progress);
                    });
                },
                started))
            return;
        // A large result fills in pieces, the window repainting between them; a
        // fill is one undo step too, but keeps only the one text it replaced.
        if (result.size() > widgets::ListArea::largeText)
            area_->setTextWithProgress(result, area_->window());
        else
            area_->replaceText(result);
        showLineCount();
    });
}

std::string_view ListPane::text() const {
    return area_->text();
}

void ListPane::show(std::string_view text, const lists::ListFormat& format) {
    // A large text fills in pieces, the window repainting between them.
    lists::namingMemory("show", {text}, [&] {
        if (area_->setTextWithProgress(text, area_->window()))
            setFormat(format);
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

void ListPane::open() {
    context_.run([this] {
        if (context_.openDialog.Execute())
            read(context_.openDialog.FileName);
    });
}

void ListPane::load(const std::string& path) {
    context_.run([&] { read(path); });
}

void ListPane::read(const std::string& path, lists::ReadEncoding encoding) {
    try {
        std::optional<widgets::BusyCursor> busy(std::in_place); // the encoding is found first
        // Finding the encoding takes a pass over the whole file: a large one
        // is looked at beside the event loop, which keeps the window painted.
        std::optional<lists::ListFileReader> file;
        std::error_code unknownSize;
        const auto size = std::filesystem::file_size(path, unknownSize);
        if (!unknownSize && size > widgets::ListArea::largeText) {
            if (!context_.runLong(QStringLiteral("Leyendo la lista..."),
                                  [&](platform::Progress& progress) {
                                      file.emplace(path, path, encoding, &progress);
                                  }))
                return;
        } else {
            file.emplace(path, path, encoding);
        }
        // The file goes into the area as it is read, so a large one is never
        // held twice and the window repaints while it comes.
        if (file->size() > widgets::ListArea::largeText)
            busy.reset(); // a large file shows its own progress
        if (area_->fillWithProgress(
                file->expectedTextSize(), [&] { return file->next(); }, area_->window())) {
            setFormat(file->format());
            openedPath_ = path;
            rememberOpened({std::filesystem::absolute(path).string(), file->format().encoding});
            showLineCount();
        }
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
                unencodable = lists::writeListFileIfEncodable(path, list, format, &progress);
            }))
            return;
        // Never a substitute for a character the encoding cannot hold. Only a
        // Windows code page lacks one; the byte-order mark is what tells
        // Windows programs that the file is now UTF-8.
        if (unencodable) {
            if (!context_.dialogs.ask(utf8FallbackQuestion(format.encoding)))
                return;
            format.encoding = platform::Encoding::Utf8;
            format.byteOrderMark = true;
            started.start(); // the question's time is not the save's
            if (!write([&](platform::Progress& progress) {
                    lists::writeListFile(path, list, format, &progress);
                }))
                return;
        }
        setFormat(format);
    });
}

void ListPane::addEncodingEntries(QMenu& menu) {
    addEncodingMenu(menu, {format_, !openedPath_.empty(),
                           [this](platform::Encoding encoding, bool byteOrderMark) {
                               lists::ListFormat format = format_;
                               format.encoding = encoding;
                               format.byteOrderMark = byteOrderMark;
                               setFormat(format);
                           },
                           [this](platform::Encoding encoding) {
                               const std::string path = openedPath_;
                               context_.run([&] { read(path, encoding); });
                           }});
}

} // namespace app
