#include "ListArea.h"

#include "FindBar.h"
#include "HeldFieldText.h"
#include "ListAreaAccessible.h"
#include "ProgressBox.h"
#include "lists/ListText.h"
#include "platform/QtText.h"
#include "platform/TextCodec.h"

#include <Qsci/qscicommandset.h>

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <utility>

// Scintilla's ILoader, from Scintilla's ILexer.h, which QScintilla does not
// install: fills a document that no view shows yet, so that the area keeps
// its text until the new one is whole. Declared as Scintilla declares it, in
// the global namespace, so that it is the very type the library implements.
class ILoader {
  public:
    virtual int Release() = 0;
    // Returns a status code from SC_STATUS_*.
    virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
    virtual void* ConvertToDocument() = 0;
};

namespace widgets {
namespace {

// The raw bytes of a copy, so that a paste inside the program gets them back
// exactly; other programs read the text form.
const QString bytesMimeType = QStringLiteral("application/x-tarnel-bytes");
const QString rectangularMimeType = QStringLiteral("application/x-tarnel-rectangular");

// A large fill adds this much between two looks at the event queue: a few
// milliseconds of work.
constexpr size_t fillPiece = size_t{1} << 20;

// Room left after a filled text for the edits that follow: enough for
// typing, and a sixteenth of a large text, which a paste into it may use.
size_t roomAfter(size_t size) {
    return std::max(size / 16, size_t{1} << 16);
}

// A text from another program at least this long (in UTF-16 units) is pasted
// into a new document: Scintilla's own paste would hold it three more times
// (its bytes, the bytes with their line ends changed, and the copy its undo
// keeps), and the undo copy for good.
constexpr size_t largePaste = size_t{1} << 20;

// Pasted text is converted this many UTF-16 units at a time.
constexpr size_t pastePiece = size_t{1} << 16;

struct LoaderRelease {
    void operator()(ILoader* loader) const { loader->Release(); }
};
using Loader = std::unique_ptr<ILoader, LoaderRelease>;

// A new document for size bytes, not yet shown; null when its buffer cannot
// be had. No style byte per text byte: a list has one style. The buffer grows
// by a copy of the whole text as soon as an insertion would fill it, and the
// byte view needs one byte after the text: room beyond the text spares the
// first key and the first read that copy.
Loader createLoader(const QsciScintillaBase& area, size_t size) {
    return Loader(reinterpret_cast<ILoader*>(area.SendScintilla(
        QsciScintillaBase::SCI_CREATELOADER, static_cast<unsigned long>(size + roomAfter(size)),
        long{QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE})));
}

// A document being filled; released unless it is taken.
class DocumentFill {
  public:
    DocumentFill(const QsciScintillaBase& area, size_t size)
        : DocumentFill(area, createLoader(area, size)) {}
    // From a loader made beforehand, which may be null.
    DocumentFill(const QsciScintillaBase& area, Loader loader) : loader_(std::move(loader)) {
        if (!loader_) {
            area.SendScintilla(QsciScintillaBase::SCI_SETSTATUS, 0ul);
            throw std::bad_alloc();
        }
    }

    void add(std::string_view bytes) {
        if (!bytes.empty() &&
            loader_->AddData(bytes.data(), static_cast<std::ptrdiff_t>(bytes.size())) != 0)
            throw std::bad_alloc();
    }

    // The filled document, with one reference that the taker owns.
    void* take() { return loader_.release()->ConvertToDocument(); }

  private:
    Loader loader_;
};

// Makes the loader of a large fill on another thread while the event loop
// runs: Scintilla zero-fills the new buffer, a third of a second at 350 MB.
// Making a loader builds a document that no view shows and touches no state
// of the area's editor, which the event loop may paint meanwhile. making is
// the area's, which joins it before it is destroyed; a null loader comes back
// when the area was destroyed meanwhile.
Loader createLoaderAside(QsciScintillaBase& area, std::thread& making, size_t size) {
    if (making.joinable()) // a fill started while another waits for its buffer
        return createLoader(area, size);
    const QPointer<QsciScintillaBase> alive(&area);
    Loader loader;
    std::exception_ptr error;
    QEventLoop wait;
    making = std::thread([&] {
        try {
            loader = createLoader(area, size);
        } catch (...) {
            error = std::current_exception();
        }
        QMetaObject::invokeMethod(
            &wait, [&wait] { wait.quit(); }, Qt::QueuedConnection);
    });
    wait.exec();
    if (!alive)
        return {};
    making.join();
    if (error)
        std::rethrow_exception(error);
    return loader;
}

// Follows the longest line of a text given in pieces.
class LineLengths {
  public:
    void add(std::string_view bytes) {
        for (;;) {
            const size_t end = bytes.find('\n');
            current_ += std::min(end, bytes.size());
            longest_ = std::max(longest_, current_);
            if (end == std::string_view::npos)
                return;
            current_ = 0;
            bytes.remove_prefix(end + 1);
        }
    }
    bool anyLongerThan(size_t limit) const { return longest_ > limit; }

  private:
    size_t current_ = 0;
    size_t longest_ = 0;
};

bool hasLineLongerThan(std::string_view bytes, size_t limit) {
    LineLengths lengths;
    lengths.add(bytes);
    return lengths.anyLongerThan(limit);
}

// Gives shown the pieces of whole as it is shown: each line longer than limit
// cut at a character and marked.
void forEachShownPiece(std::string_view whole, size_t limit,
                       const std::function<void(std::string_view)>& shown) {
    while (!whole.empty()) {
        const size_t end = whole.find('\n');
        const std::string_view line = whole.substr(0, end);
        if (line.size() > limit) {
            shown(cutAtCharacter(line, limit));
            shown("\xE2\x80\xA6"); // …
        } else {
            shown(line);
        }
        if (end == std::string_view::npos)
            return;
        shown("\n");
        whole.remove_prefix(end + 1);
    }
}

// The bytes of a document no view shows, read through an editor of their own.
std::string documentBytes(void* document) {
    QsciScintillaBase reader;
    reader.SendScintilla(QsciScintillaBase::SCI_SETDOCPOINTER, 0ul, document);
    const long length = reader.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const auto* bytes = reinterpret_cast<const char*>(
        reader.SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, 0ul, length));
    return length > 0 ? std::string(bytes, static_cast<size_t>(length)) : std::string();
}

// The local file that a drag carries, when it carries exactly one.
std::optional<std::string> draggedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile())
        return std::nullopt;
    return QFile::encodeName(data->urls().front().toLocalFile()).toStdString();
}

} // namespace

ListArea::ListArea(QWidget* parent) : QsciScintilla(parent) {
    // After QScintilla's own factory, which the base constructor installed.
    static std::once_flag accessibility;
    std::call_once(accessibility, installListAreaAccessibility);

    // QsciScintilla keeps a handle on the document it started with; it gets
    // that document back before it is destroyed.
    firstDocument_ = SendScintillaPtrResult(SCI_GETDOCPOINTER);
    SendScintilla(SCI_ADDREFDOCUMENT, 0ul, firstDocument_);

    // Modification notifications cost a large share of every key press and
    // undo step in a large text; only the mark of a whole-text edit is wanted.
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(SC_MOD_CONTAINER));
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char*, int, int, int, int, int, int token, int) {
                if ((type & SC_MOD_CONTAINER) && token == wholeTextEdit)
                    wholeTextUndone_ = true;
            });
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1ul);
    const long margins = SendScintilla(SCI_GETMARGINS);
    for (long m = 0; m < margins; ++m)
        SendScintilla(SCI_SETMARGINWIDTHN, static_cast<unsigned long>(m), 0l);
    SendScintilla(SCI_SETWRAPMODE, static_cast<unsigned long>(SC_WRAP_NONE));
    // QScintilla shows annotations, and Scintilla then sets the height of
    // every line of each document shown: a pass over ten million lines. A
    // list has none.
    SendScintilla(SCI_ANNOTATIONSETVISIBLE, static_cast<unsigned long>(ANNOTATION_HIDDEN));
    SendScintilla(SCI_SETHSCROLLBAR, 0ul);
    SendScintilla(SCI_SETVSCROLLBAR, 0ul);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SendScintilla(SCI_SETSCROLLWIDTH, 1ul);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1ul);
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &ListArea::notifyAccessibility);
    new FindBar(this); // Ctrl+F, F3, Ctrl+G
    applyFont();
    applyColours();
    setText({});
}

ListArea::~ListArea() {
    // A buffer being made beside a fill uses this editor until it is made.
    if (making_.joinable())
        making_.join();
    release(beforeFill_);
    release(undoneFill_);
    SendScintilla(SCI_SETDOCPOINTER, 0ul, firstDocument_);
    SendScintilla(SCI_RELEASEDOCUMENT, 0ul, firstDocument_);
}

std::string_view ListArea::text() const {
    if (held_)
        return *held_;
    const auto length = static_cast<size_t>(SendScintilla(SCI_GETLENGTH));
    if (length == 0)
        return {};
    // The whole range from the start: Scintilla moves nothing when the
    // buffer's gap is at either end (a fill leaves it at the start, for the
    // first key), and else moves it to the start. The character pointer would
    // move it to the end, every time, to put a NUL after the text.
    const long pointer = SendScintilla(SCI_GETRANGEPOINTER, 0ul, static_cast<long>(length));
    return {reinterpret_cast<const char*>(pointer), length};
}

void ListArea::setText(std::string_view bytes) {
    if (hasLineLongerThan(bytes, longestShownLine)) {
        adoptHeld(std::make_shared<const std::string>(bytes));
        return;
    }
    DocumentFill fill(*this, bytes.size());
    fill.add(bytes);
    adoptDocument(fill.take());
}

void ListArea::clearText() {
    setText({});
    clearedForFill_ = true;
}

void ListArea::replaceText(std::string_view bytes) {
    // A text shown cut takes no edit; a long line is shown cut: a fill instead,
    // one undo step as well.
    if (held_ || hasLineLongerThan(bytes, longestShownLine)) {
        setText(bytes);
        return;
    }
    SendScintilla(SCI_BEGINUNDOACTION);
    // Marks the step, so that its undo and redo show the text from its start.
    SendScintilla(SCI_ADDUNDOACTION, static_cast<unsigned long>(wholeTextEdit), 0l);
    SendScintilla(SCI_SETTARGETRANGE, 0ul, SendScintilla(SCI_GETLENGTH));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()), bytes.data());
    SendScintilla(SCI_ENDUNDOACTION);
    showFromStart();
}

size_t ListArea::textSize() const {
    if (held_)
        return held_->size();
    return static_cast<size_t>(SendScintilla(SCI_GETLENGTH));
}

size_t ListArea::lineCount() const {
    const auto length = SendScintilla(SCI_GETLENGTH);
    if (length == 0)
        return 0;
    // Scintilla counts the empty line after a final break; a list does not.
    const bool finalBreak =
        SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(length - 1)) == '\n';
    return static_cast<size_t>(SendScintilla(SCI_GETLINECOUNT)) - (finalBreak ? 1 : 0);
}

bool ListArea::setTextWithProgress(std::string_view bytes, QWidget* dialogParent,
                                   const QString& label, size_t threshold) {
    ProgressBox box(dialogParent, label, QStringLiteral("listAreaProgress"));
    return setTextWithProgress(bytes, box, threshold);
}

bool ListArea::setTextWithProgress(std::string_view bytes, ProgressBox& box, size_t threshold) {
    bool given = false;
    return fillWithProgress(
        bytes.size(),
        [&]() -> std::string_view {
            return std::exchange(given, true) ? std::string_view() : bytes;
        },
        box, threshold);
}

bool ListArea::fillWithProgress(size_t size, const std::function<std::string_view()>& nextPiece,
                                QWidget* dialogParent, const QString& label, size_t threshold) {
    ProgressBox box(dialogParent, label, QStringLiteral("listAreaProgress"));
    return fillWithProgress(size, nextPiece, box, threshold);
}

bool ListArea::fillWithProgress(size_t size, const std::function<std::string_view()>& nextPiece,
                                ProgressBox& box, size_t threshold) {
    // Events run while the fill goes on: the window may close this area or
    // the box's parent (and with it the box) meanwhile, which ends it.
    const bool showProgress = size > threshold || box.shown();
    if (showProgress) {
        box.beginPhase(1);
        box.show();
    }
    const QPointer<ListArea> self(this);
    std::optional<DocumentFill> fill;
    if (showProgress) {
        Loader loader = createLoaderAside(*this, making_, size);
        if (!self || box.wasCanceled())
            return false;
        fill.emplace(*this, std::move(loader));
    } else {
        fill.emplace(*this, size);
    }
    size_t done = 0;
    LineLengths lengths;
    for (std::string_view piece = nextPiece(); !piece.empty(); piece = nextPiece()) {
        while (!piece.empty()) {
            const std::string_view part = piece.substr(0, fillPiece);
            fill->add(part);
            lengths.add(part);
            piece.remove_prefix(part.size());
            done += part.size();
            if (!showProgress)
                continue;
            box.setFraction(size == 0 ? 1
                                      : static_cast<double>(std::min(done, size)) /
                                            static_cast<double>(size));
            QCoreApplication::processEvents();
            if (!self || box.wasCanceled())
                return false;
        }
    }
    void* document = fill->take();
    if (!lengths.anyLongerThan(longestShownLine)) {
        adoptDocument(document);
        return true;
    }
    // Read back once: the pieces are gone, and this is rare.
    std::shared_ptr<const std::string> whole;
    try {
        whole = std::make_shared<const std::string>(documentBytes(document));
    } catch (...) {
        SendScintilla(SCI_RELEASEDOCUMENT, 0ul, document);
        throw;
    }
    SendScintilla(SCI_RELEASEDOCUMENT, 0ul, document);
    adoptHeld(std::move(whole));
    return true;
}

void ListArea::adoptHeld(std::shared_ptr<const std::string> whole) {
    size_t size = 0;
    forEachShownPiece(*whole, longestShownLine,
                      [&](std::string_view piece) { size += piece.size(); });
    DocumentFill fill(*this, size);
    forEachShownPiece(*whole, longestShownLine, [&](std::string_view piece) { fill.add(piece); });
    adoptDocument(fill.take(), std::move(whole));
}

void ListArea::adoptDocument(void* document, std::shared_ptr<const std::string> held) {
    // The replaced text stays one undo away; QScintilla's first document is
    // no text of ours, and an area just emptied for this fill adds nothing.
    const bool shownIsFirst = SendScintillaPtrResult(SCI_GETDOCPOINTER) == firstDocument_;
    const bool emptiedForThis =
        clearedForFill_ && SendScintilla(SCI_GETLENGTH) == 0 && !SendScintilla(SCI_CANUNDO);
    if (!shownIsFirst && !emptiedForThis) {
        release(beforeFill_);
        beforeFill_ = keepShown();
    }
    release(undoneFill_);
    clearedForFill_ = false;

    SendScintilla(SCI_SETDOCPOINTER, 0ul, document);
    SendScintilla(SCI_RELEASEDOCUMENT, 0ul, document);
    // Code page, line ends and undo belong to the document, so every new one
    // gets them.
    SendScintilla(SCI_SETCODEPAGE, static_cast<unsigned long>(SC_CP_UTF8));
    SendScintilla(SCI_SETEOLMODE, static_cast<unsigned long>(SC_EOL_LF));
    // The buffer's gap to the caret at the start, where a fill leaves it: the
    // first key then moves nothing, and the first read of the whole text
    // moves it once (a small part of any command that reads the text).
    if (SendScintilla(SCI_GETLENGTH) > 0 && !SendScintilla(SCI_GETREADONLY)) {
        SendScintilla(SCI_SETUNDOCOLLECTION, 0ul);
        SendScintilla(SCI_INSERTTEXT, 0ul, " ");
        SendScintilla(SCI_DELETERANGE, 0ul, 1l);
    }
    SendScintilla(SCI_SETUNDOCOLLECTION, 1ul);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    // Read-only belongs to the document: it stays with it through undo and redo.
    held_ = std::move(held);
    if (held_)
        SendScintilla(SCI_SETREADONLY, 1ul);
    // A new text shows from its start, whatever place the old one was seen at.
    showFromStart();
    tellNewText();
}

void ListArea::showFromStart() {
    SendScintilla(SCI_SETEMPTYSELECTION, 0ul);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, 0ul);
    SendScintilla(SCI_SETXOFFSET, 0ul);
}

void ListArea::undoOrRedoEdit(bool undoing) {
    wholeTextUndone_ = false;
    undoing ? QsciScintilla::undo() : QsciScintilla::redo();
    // Scintilla puts the caret where the step's last change ended: the end of
    // a whole text.
    if (std::exchange(wholeTextUndone_, false))
        showFromStart();
}

void ListArea::tellNewText() {
    // Scintilla tells of a changed text only for edits inside a document.
    emit SCN_UPDATEUI(SC_UPDATE_CONTENT);
}

ListArea::KeptText ListArea::keepShown() {
    KeptText kept;
    kept.document = SendScintillaPtrResult(SCI_GETDOCPOINTER);
    SendScintilla(SCI_ADDREFDOCUMENT, 0ul, kept.document);
    kept.held = held_;
    kept.anchor = SendScintilla(SCI_GETANCHOR);
    kept.caret = SendScintilla(SCI_GETCURRENTPOS);
    kept.firstLine = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    kept.xOffset = SendScintilla(SCI_GETXOFFSET);
    return kept;
}

void ListArea::showKept(KeptText& kept) {
    SendScintilla(SCI_SETDOCPOINTER, 0ul, kept.document);
    held_ = kept.held;
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(kept.anchor), kept.caret);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(kept.firstLine));
    SendScintilla(SCI_SETXOFFSET, static_cast<unsigned long>(kept.xOffset));
    release(kept);
    tellNewText();
}

void ListArea::release(KeptText& kept) {
    if (kept.document)
        SendScintilla(SCI_RELEASEDOCUMENT, 0ul, std::exchange(kept.document, nullptr));
    kept.held.reset();
}

bool ListArea::canUndo() const {
    return SendScintilla(SCI_CANUNDO) || beforeFill_.document;
}

bool ListArea::canRedo() const {
    // An edit after undoing a fill leaves the fill behind, as any new edit
    // leaves what was undone.
    return SendScintilla(SCI_CANREDO) || (undoneFill_.document && !SendScintilla(SCI_GETMODIFY));
}

void ListArea::clearUndo() {
    release(beforeFill_);
    release(undoneFill_);
    clearedForFill_ = false;
    SendScintilla(SCI_EMPTYUNDOBUFFER);
}

void ListArea::undo() {
    if (SendScintilla(SCI_CANUNDO)) {
        undoOrRedoEdit(true);
        return;
    }
    if (!beforeFill_.document)
        return;
    release(undoneFill_);
    undoneFill_ = keepShown();
    showKept(beforeFill_);
    clearedForFill_ = false;
    // Marks "nothing edited since the undo", which redo asks.
    SendScintilla(SCI_SETSAVEPOINT);
}

void ListArea::redo() {
    if (SendScintilla(SCI_CANREDO)) {
        undoOrRedoEdit(false);
        return;
    }
    if (!canRedo())
        return;
    beforeFill_ = keepShown();
    showKept(undoneFill_);
    clearedForFill_ = false;
}

void ListArea::keyPressEvent(QKeyEvent* event) {
    // Scintilla's own keys would undo only inside the shown text. Its keys and
    // the desktop's (Ctrl+Shift+Z redoes on most) both come here.
    const int key = event->keyCombination().toCombined() & ~int{Qt::KeypadModifier};
    const auto bound = [&](QsciCommand::Command command, QKeySequence::StandardKey standard) {
        const QsciCommand* c = standardCommands()->find(command);
        return event->matches(standard) ||
               (c && key != 0 && (key == c->key() || key == c->alternateKey()));
    };
    const bool undoKey = bound(QsciCommand::Undo, QKeySequence::Undo);
    if (undoKey || bound(QsciCommand::Redo, QKeySequence::Redo)) {
        if (undoable())
            undoKey ? undo() : redo();
        event->accept();
        return;
    }
    // Scintilla's paste key would miss the paste of a large text.
    if (bound(QsciCommand::Paste, QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

void ListArea::useCharacterIndex() {
    // Built when first asked for in each document, never during a fill: it
    // costs a pass over every line.
    if (!(SendScintilla(SCI_GETLINECHARACTERINDEX) & SC_LINECHARACTERINDEX_UTF16))
        SendScintilla(SCI_ALLOCATELINECHARACTERINDEX,
                      static_cast<unsigned long>(SC_LINECHARACTERINDEX_UTF16));
}

void ListArea::applyFont() {
    // Scintilla takes a family, a size in points, a weight and a slant; its
    // Qt layer builds each font from the application's font, so a stretch
    // reaches the text only through that one.
    const QFont f = font();
    const QFontInfo info(f);
    const unsigned long style = STYLE_DEFAULT;
    SendScintilla(SCI_STYLESETFONT, style, f.family().toUtf8().constData());
    SendScintilla(SCI_STYLESETSIZEFRACTIONAL, style,
                  std::lround(info.pointSizeF() * int{SC_FONT_SIZE_MULTIPLIER}));
    SendScintilla(SCI_STYLESETWEIGHT, style, static_cast<long>(f.weight()));
    SendScintilla(SCI_STYLESETITALIC, style, static_cast<long>(f.italic()));
    SendScintilla(SCI_STYLECLEARALL);
}

bool ListArea::focusNextPrevChild(bool next) {
    // Tab moves the focus, as in every other control of the window.
    return QWidget::focusNextPrevChild(next);
}

void ListArea::applyColours() {
    const QPalette& colours = palette();
    const unsigned long style = STYLE_DEFAULT;
    SendScintilla(SCI_STYLESETFORE, style, colours.color(QPalette::Text));
    SendScintilla(SCI_STYLESETBACK, style, colours.color(QPalette::Base));
    SendScintilla(SCI_STYLECLEARALL);
    SendScintilla(SCI_SETSELFORE, 1ul, colours.color(QPalette::HighlightedText));
    SendScintilla(SCI_SETSELBACK, 1ul, colours.color(QPalette::Highlight));
    SendScintilla(SCI_SETCARETFORE, colours.color(QPalette::Text));
}

void ListArea::changeEvent(QEvent* event) {
    QsciScintilla::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyFont();
    else if (event->type() == QEvent::PaletteChange)
        applyColours();
}

void ListArea::addContextMenuEntries(std::function<void(QMenu&)> fill) {
    menuEntries_.push_back(std::move(fill));
}

void ListArea::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (!menu)
        return;
    // QScintilla enables its Undo and Redo by the shown text alone.
    const auto keyOf = [this](QsciCommand::Command command) {
        const QsciCommand* bound = standardCommands()->find(command);
        return bound ? QKeySequence(bound->key()) : QKeySequence();
    };
    for (QAction* action : menu->actions()) {
        if (!action->shortcut().isEmpty() && action->shortcut() == keyOf(QsciCommand::Undo))
            action->setEnabled(undoable() && canUndo());
        else if (!action->shortcut().isEmpty() && action->shortcut() == keyOf(QsciCommand::Redo))
            action->setEnabled(undoable() && canRedo());
    }
    for (const auto& fill : menuEntries_)
        fill(*menu);
    menu->exec(event->globalPos());
}

void ListArea::paste() {
    if (isReadOnly() || !pasteLargeText())
        QsciScintilla::paste();
}

bool ListArea::pasteLargeText() {
    const QMimeData* source = QGuiApplication::clipboard()->mimeData();
    if (!source || source->hasFormat(bytesMimeType) || !source->hasText() ||
        SendScintilla(SCI_GETSELECTIONS) != 1 || SendScintilla(SCI_SELECTIONISRECTANGLE))
        return false;
    // Shared with the clipboard, not copied.
    const QString pasted = source->text();
    if (static_cast<size_t>(pasted.size()) < largePaste)
        return false;
    const std::u16string_view units(reinterpret_cast<const char16_t*>(pasted.utf16()),
                                    static_cast<size_t>(pasted.size()));
    const auto start = static_cast<size_t>(SendScintilla(SCI_GETSELECTIONSTART));
    const auto end = static_cast<size_t>(SendScintilla(SCI_GETSELECTIONEND));
    const std::string_view shown = text();
    // The room the new document takes at once, filled with zeros by Scintilla:
    // the text's exact size in bytes (CR LF counted as two).
    DocumentFill fill(*this, shown.size() - (end - start) + platform::encodedSize(units));
    fill.add(shown.substr(0, start));
    size_t caret = start;
    std::string encoded, piece;
    for (size_t at = 0; at < units.size();) {
        // No piece ends inside a surrogate pair or between CR and LF.
        size_t next = std::min(units.size(), at + pastePiece);
        while (next < units.size() && (units[next - 1] == u'\r' ||
                                       (units[next - 1] >= 0xD800 && units[next - 1] <= 0xDBFF)))
            ++next;
        encoded.clear();
        platform::encodeUtf16(units.substr(at, next - at), encoded);
        // The area holds LF breaks; no piece ends with a CR. A CR is only ever
        // the byte of a CR: no other character has a 0x0D byte in the codec's
        // bytes.
        piece.clear();
        lists::appendWithLfBreaks(encoded, piece);
        fill.add(piece);
        caret += piece.size();
        at = next;
    }
    fill.add(shown.substr(end));
    adoptDocument(fill.take());
    // The caret after the pasted text, in view, as after any paste.
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(caret));
    return true;
}

bool ListArea::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasFormat(bytesMimeType) || source->hasText();
}

QByteArray ListArea::fromMimeData(const QMimeData* source, bool& rectangular) const {
    if (source->hasFormat(bytesMimeType)) {
        rectangular = source->hasFormat(rectangularMimeType);
        return source->data(bytesMimeType);
    }
    rectangular = false;
    const std::string bytes = platform::fromQString(source->text());
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QMimeData* ListArea::toMimeData(const QByteArray& text, bool rectangular) const {
    auto* data = new QMimeData;
    data->setText(
        platform::toQString(std::string_view(text.constData(), static_cast<size_t>(text.size()))));
    data->setData(bytesMimeType, text);
    if (rectangular)
        data->setData(rectangularMimeType, QByteArray());
    return data;
}

void ListArea::notifyAccessibility(int updated) {
    if ((updated & SC_UPDATE_SELECTION) && QAccessible::isActive())
        ListAreaAccessible::caretMoved(*this);
}

bool ListArea::takesFiles(const QMimeData* data) const {
    // Only where someone opens dropped files; elsewhere a drop is text as usual.
    return isSignalConnected(QMetaMethod::fromSignal(&ListArea::fileDropped)) &&
           draggedFile(data).has_value();
}

void ListArea::dragEnterEvent(QDragEnterEvent* event) {
    if (takesFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        QsciScintilla::dragEnterEvent(event);
}

void ListArea::dragMoveEvent(QDragMoveEvent* event) {
    if (takesFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        QsciScintilla::dragMoveEvent(event);
}

void ListArea::dropEvent(QDropEvent* event) {
    if (takesFiles(event->mimeData())) {
        event->acceptProposedAction();
        emit fileDropped(*draggedFile(event->mimeData()));
        return;
    }
    QsciScintilla::dropEvent(event);
}

} // namespace widgets
