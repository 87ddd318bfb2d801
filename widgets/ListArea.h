#pragma once
// A text area holding a list: the list's bytes as they are, in a Scintilla
// buffer that takes a million lines without a per-line cost and hands them back
// as one byte view. Lines are broken by LF; bytes that are not valid UTF-8 are
// shown as blocks and kept byte for byte, also through copy and paste.
//
// Scintilla lays a line out whole, at some microseconds a byte, before it
// paints any of it: a line of many megabytes would hold the window up for
// minutes. A text with such a line is shown with that line cut and marked
// "…", and kept whole beside: every command reads and saves it whole. The
// area takes no edit while it shows it so; undo, redo and a new fill work as
// on any text.

#include <Qsci/qsciscintilla.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class QMenu;

namespace widgets {

class ProgressBox;

class ListArea : public QsciScintilla {
    Q_OBJECT

  public:
    // Texts above this size are filled with a progress dialog.
    static constexpr size_t largeText = size_t{64} << 20;
    // Lines longer than this, in bytes, are shown cut; laid out at once.
    static constexpr size_t longestShownLine = size_t{1} << 16;

    explicit ListArea(QWidget* parent = nullptr);
    ~ListArea() override;

    // The area's bytes, lines broken by LF, without a copy. Valid until the
    // next change of the text.
    std::string_view text() const;
    // Its size in bytes, without moving anything.
    size_t textSize() const;

    // Replaces the whole text with bytes (LF-broken) in one fill, shown from
    // its first line with the caret at the start. The fill is one undo step:
    // undo gives back the text it replaced. Throws std::bad_alloc when the
    // buffer cannot be had; the area then keeps its previous text.
    void setText(std::string_view bytes);
    // Empties the area as a fill does; a fill right after it (no edit between)
    // makes one undo step with it, so a command that clears its result before
    // filling it is undone at once.
    void clearText();
    // Replaces the whole text as one edit, which one undo takes back. bytes
    // must not be a view into the area's own text.
    void replaceText(std::string_view bytes);
    // The number of lines: a last line without a break counts, the empty
    // piece after a final break does not.
    size_t lineCount() const;

    // Like setText; a text above threshold bytes is filled in pieces behind a
    // progress dialog with "Cancelar" (window-modal on dialogParent) that lets
    // the window repaint between pieces. Returns false when the user cancelled:
    // the area keeps its previous text.
    bool setTextWithProgress(std::string_view bytes, QWidget* dialogParent,
                             const QString& label = {}, size_t threshold = largeText);

    // The same for a text that arrives in pieces (a file read as it is
    // filled), so that the whole text need not be held twice. nextPiece gives
    // the next bytes (a few megabytes at most, as the window repaints between
    // pieces), an empty view at the end; size is the expected total, for the
    // threshold, the progress bar and the buffer. An exception from nextPiece
    // leaves the previous text and passes on. Closing the dialog's parent
    // meanwhile cancels.
    bool fillWithProgress(size_t size, const std::function<std::string_view()>& nextPiece,
                          QWidget* dialogParent, const QString& label = {},
                          size_t threshold = largeText);

    // The same inside a command that has its box already: the fill goes on in
    // it, up to the end of its bar, and shows it now if it is not up yet.
    bool setTextWithProgress(std::string_view bytes, ProgressBox& box,
                             size_t threshold = largeText);
    bool fillWithProgress(size_t size, const std::function<std::string_view()>& nextPiece,
                          ProgressBox& box, size_t threshold = largeText);

    // The text takes the family, size, weight and slant of the widget's font.
    // QsciScintilla::setFont would take the size in points, which a
    // pixel-sized font does not have; the font change event sets them instead.
    // Any other attribute, such as a stretch, comes from the application font,
    // from which Scintilla's Qt layer builds its fonts.
    using QWidget::setFont;

    // Undo and redo over the edits of the text and the latest fill: once the
    // edits since a fill are undone, one more undo gives back the text the
    // fill replaced (with its own edits still undoable), and redo brings the
    // fill back. Only that one replaced text is kept, so an area holds at most
    // two texts. Ctrl+Z, Ctrl+Y and the context menu come here.
    void undo() override;
    void redo() override;
    bool canUndo() const;
    bool canRedo() const;
    // Forgets all undo and redo: the shown text is where they start, as for
    // the texts a window opens with.
    void clearUndo();

    // Pastes the clipboard over the selection. A large text from another
    // program (text/plain) is converted straight into a new document, as a fill
    // is, and one undo gives back the text before it.
    void paste() override;

    // Adds entries to the area's context menu each time it opens, after the
    // editing entries.
    void addContextMenuEntries(std::function<void(QMenu&)> fill);

  signals:
    // A file was dropped on the area; the area does not change by itself.
    // Areas with no receiver take a dropped file as text. Dropped text is
    // inserted as typed text is.
    void fileDropped(const std::string& path);

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;
    QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;

  private:
    friend class ListAreaAccessible;

    // A document the area no longer shows, with the place the view had in it.
    struct KeptText {
        void* document = nullptr;
        std::shared_ptr<const std::string> held; // its whole text, where it shows lines cut
        long anchor = 0;
        long caret = 0;
        long firstLine = 0;
        long xOffset = 0;
    };

    bool takesFiles(const QMimeData* data) const;
    // The paste of a large text from another program; false when the
    // clipboard holds none, or the selection is not one plain range.
    bool pasteLargeText();

    // Shows a new document; held: the whole text, where the document shows
    // its long lines cut.
    void adoptDocument(void* document, std::shared_ptr<const std::string> held = {});
    // Shows whole with its long lines cut, holding it beside.
    void adoptHeld(std::shared_ptr<const std::string> whole);
    // Whether the undo and redo keys and entries may act.
    bool undoable() const { return !isReadOnly() || held_; }
    KeptText keepShown();
    void showKept(KeptText& kept);
    void release(KeptText& kept);
    // Tells the area's watchers that another document is shown, as Scintilla
    // tells of an edit (SCN_UPDATEUI with SC_UPDATE_CONTENT).
    void tellNewText();
    // The first line in view, the caret at the start.
    void showFromStart();
    // Undoes or redoes one of Scintilla's own steps.
    void undoOrRedoEdit(bool undoing);
    void applyFont();
    // Text, background, selection and caret from the palette, so the list
    // reads on a dark desktop as every other control does.
    void applyColours();
    // Makes sure the document has Scintilla's UTF-16 index of line starts
    // (what the accessible counts characters with).
    void useCharacterIndex();
    void notifyAccessibility(int updated);

    void* firstDocument_ = nullptr;
    std::shared_ptr<const std::string> held_; // the whole text, while lines are shown cut
    KeptText beforeFill_;                     // the text the latest fill replaced
    KeptText undoneFill_;                     // a fill taken back by undo, for redo
    bool clearedForFill_ = false;
    // The token of the step a replaceText makes, and whether the latest undo
    // or redo took one.
    static constexpr int wholeTextEdit = 1;
    bool wholeTextUndone_ = false;
    std::thread making_; // makes the buffer of a large fill beside the event loop
    std::vector<std::function<void(QMenu&)>> menuEntries_;
};

} // namespace widgets
