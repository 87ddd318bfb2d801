/*
 * Builds the directory-tree tab and moves its template between the widgets, the preview, the disk
 * and the session file. The constructor lays out widgets at fixed coordinates, registers the seven
 * text fields in fieldTexts_ and shows tree::initialTemplate. readTemplate, showTemplateTexts and
 * loadSession all pair fieldTexts_ by position with the template's or the session's fields, so
 * that order must stay the same everywhere. TForm1 calls loadSession at creation and saveSession
 * on close, and keepUnreadSession_ carries a failed read from the one to the other.
 * createDirectories runs creation through a counting file system and reports the counts in
 * createdLabel_.
 */
#include "TreePage.h"

#include "FormBuilder.h"
#include "ListPane.h"
#include "lists/ListText.h"
#include "platform/FileSystem.h"
#include "platform/QtText.h"
#include "platform/TextCodec.h"
#include "tree/Creation.h"
#include "tree/Preview.h"
#include "tree/SessionFile.h"
#include "widgets/DirectoryPicker.h"
#include "widgets/ListArea.h"
#include "widgets/TreeView.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>
#include <limits>

namespace app {

using namespace form;

namespace {

// Splits the area's whole text into lines and wraps them in a LineList, the form that both
// template levels take.
lists::LineList linesOf(const widgets::ListArea& area) {
    return lists::LineList::fromSplitText(lists::splitLines(area.text()));
}

} // namespace

TreePage::TreePage(const PageContext& context, std::string startDirectory, QWidget* parent)
    : QWidget(parent), context_(context), startDirectory_(std::move(startDirectory)) {
    setObjectName(QStringLiteral("TabSheet3"));
    rootBox_ = groupBox(this, "GroupBox1", QStringLiteral("Directorio raiz"), 8, 8, 217, 217);
    volumeBox_ = place(new QComboBox(rootBox_), "DriveComboBox1", 8, 24, 201, 19);
    directoryList_ = place(new QListWidget(rootBox_), "DirectoryListBox1", 8, 48, 201, 161);
    createButton_ = button(this, "BitBtn8", QStringLiteral("Crear directorios"), 688, 448, 129, 41);
    sessionList_ = listArea(this, "Memo10", 16, 272, 185, 89);
    // The free room under the root's box, above the hidden Memo10.
    createdLabel_ = label(this, "createdLabel", QString(), 8, 232);
    // Widened to the root box's 217 pixels and made 36 high so the report can wrap onto two lines;
    // createDirectories also elides the path to this width.
    createdLabel_->setGeometry(8, 232, 217, 36);
    createdLabel_->setWordWrap(true);
    createdLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sessionList_->hide();

    templateBox_ =
        groupBox(this, "GroupBox3", QStringLiteral("Estructura del árbol "), 232, 0, 593, 377);
    QWidget* box = templateBox_;
    baseLabel_ = label(box, "Label6", QStringLiteral("Directorio base"), 8, 16);
    levelTwoLabel_ = label(box, "Label7", QStringLiteral("Subdirectorios"), 136, 16);
    levelThreeLabel_ = label(box, "Label13", QStringLiteral("Subsubdirectorios"), 373, 16);
    baseName_ = edit(box, "Edit1", QString(), 8, 32, 121, 21);
    levelTwoNames_ = listArea(box, "Memo8", 136, 32, 225, 241);
    levelThreeNames_ = listArea(box, "Memo5", 368, 32, 201, 241);
    affixesLabel_ =
        label(box, "Label14",
              QStringLiteral("Texto a agregar texto antes y despues de cada nombre de directorio "
                             "(ver vista previa)"),
              8, 280);
    prefix1_ = edit(box, "Edit2", QString(), 8, 300, 121, 21);
    suffix1_ = edit(box, "Edit3", QString(), 8, 324, 121, 21);
    inherit2_ = checkBox(box, "CheckBox3", QStringLiteral("heredar"), 8, 352, 97, 17);
    prefix2_ = edit(box, "Edit6", QString(), 136, 300, 121, 21);
    suffix2_ = edit(box, "Edit7", QString(), 136, 324, 121, 21);
    inherit3_ = checkBox(box, "CheckBox4", QStringLiteral("heredar"), 136, 352, 97, 17);
    prefix3_ = edit(box, "Edit8", QString(), 368, 292, 121, 21);
    suffix3_ = edit(box, "Edit9", QString(), 368, 316, 121, 21);
    // The session file may hold fields of any length; the edit's default limit
    // would cut them on the way in.
    for (QLineEdit* field :
         {baseName_, prefix1_, suffix1_, prefix2_, suffix2_, prefix3_, suffix3_}) {
        field->setMaxLength(std::numeric_limits<int>::max());
        // The order of emplacement, Edit1, Edit2, Edit3, Edit6, Edit7, Edit8, Edit9, is the index
        // k that readTemplate, showTemplateTexts and loadSession pair with the template's and the
        // session's fields.
        fieldTexts_.emplace_back(*field);
    }
    // Must follow the loop, since showTemplateTexts writes through fieldTexts_; it sets only
    // texts, so the two check boxes get the initial flags separately.
    const tree::TreeTemplate initial = tree::initialTemplate();
    showTemplateTexts(initial);
    inherit2_->setChecked(initial.inherit2);
    inherit3_->setChecked(initial.inherit3);

    preview_ = place(new QTreeWidget(this), "TreeView1", 384, 392, 281, 97);
    preview_->setHeaderHidden(true);
    preview_->setColumnCount(1);
    preview_->setIndentation(19);
    // Editing of a preview item, where the item allows it, starts only by clicking it once it is
    // selected or by the edit key, not by a double click.
    preview_->setEditTriggers(QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed);
    previewButton_ =
        button(this, "BitBtn12", QStringLiteral("Actualizar vista previa"), 232, 392, 137, 57);

    // The tab sheet's order (GroupBox1, BitBtn8, Memo10, GroupBox3, TreeView1,
    // BitBtn12) with each group box's controls in their own order.
    tabOrder({volumeBox_, directoryList_, createButton_, sessionList_, baseName_, levelTwoNames_,
              levelThreeNames_, prefix2_, suffix2_, inherit2_, prefix1_, suffix1_, inherit3_,
              prefix3_, suffix3_, preview_, previewButton_});

    directoryPicker_ = new widgets::DirectoryPicker(*volumeBox_, *directoryList_, startDirectory_);

    connect(createButton_, &QPushButton::clicked, this, &TreePage::createDirectories);
    connect(previewButton_, &QPushButton::clicked, this, &TreePage::updatePreview);
}

std::string TreePage::rootDirectory() const {
    return directoryPicker_->directory();
}

// Entry k of fieldTexts_ goes into *fields[k], so fields() must yield at least as many pointers as
// there are held fields; the check boxes and both name lists are read directly.
tree::TreeTemplate TreePage::readTemplate() const {
    tree::TreeTemplate t;
    const auto fields = t.fields();
    for (size_t k = 0; k < fieldTexts_.size(); ++k)
        *fields[k] = fieldTexts_[k].text();
    t.inherit2 = inherit2_->isChecked();
    t.inherit3 = inherit3_->isChecked();
    t.level2 = linesOf(*levelTwoNames_);
    t.level3 = linesOf(*levelThreeNames_);
    return t;
}

void TreePage::showTemplateTexts(const tree::TreeTemplate& t) {
    const auto fields = t.fields();
    for (size_t k = 0; k < fieldTexts_.size(); ++k)
        fieldTexts_[k].set(*fields[k]);
    levelTwoNames_->setText(lists::joinLines(t.level2.views()));
    levelThreeNames_->setText(lists::joinLines(t.level3.views()));
    // Texts the page starts with: undo has nothing before them, as in the fields.
    levelTwoNames_->clearUndo();
    levelThreeNames_->clearUndo();
}

// Reads the template afresh at each click and replaces the tree in preview_ with what
// tree::buildPreview makes of it, through context_.run.
void TreePage::updatePreview() {
    context_.run([this] { widgets::showTree(*preview_, tree::buildPreview(readTemplate())); });
}

namespace {

// The system's file system, counting what it is asked and what it does.
class CountingFileSystem final : public platform::FileSystem {
  public:
    bool directoryExists(const std::string& path) override {
        const bool exists = system_.directoryExists(path);
        // The bool adds as 0 or 1, so existed counts only the queries that found a directory, not
        // every query.
        existed += exists;
        return exists;
    }
    bool createDirectory(const std::string& path) override {
        const bool made = system_.createDirectory(path);
        (made ? created : failed) += 1;
        return made;
    }
    size_t existed = 0;
    size_t created = 0;
    size_t failed = 0;

  private:
    platform::SystemFileSystem system_;
};

} // namespace

void TreePage::createDirectories() {
    createdLabel_->clear();
    createdLabel_->setToolTip(QString());
    CountingFileSystem fileSystem;
    const std::string root = rootDirectory();
    // The lambda takes fileSystem by reference, so its counts are still there after run returns.
    context_.run([&] { tree::createTree(root, readTemplate(), fileSystem, context_.dialogs); });
    // A failure has its own message; a refused name made nothing.
    QString word;
    if (fileSystem.created > 0) {
        const QString path = platform::toQString(root);
        word =
            (fileSystem.created == 1
                 ? QStringLiteral("Se creó 1 directorio en ")
                 : QStringLiteral("Se crearon ") + spanishNumber(fileSystem.created) +
                       QStringLiteral(" directorios en ")) +
            createdLabel_->fontMetrics().elidedText(path, Qt::ElideMiddle, createdLabel_->width());
        // When the path fits, the text ends with it and no tooltip is needed; when it was elided,
        // the tooltip carries the full path.
        createdLabel_->setToolTip(word.endsWith(path) ? QString() : path);
    } else if (fileSystem.failed == 0 && fileSystem.existed > 0) {
        word = QStringLiteral("Ya existían todos");
    }
    createdLabel_->setText(word);
}

// Fills the page from the session file in startDirectory_ when one is found and its texts are
// usable; otherwise the page keeps the constructor's initial template.
void TreePage::loadSession() {
    keepUnreadSession_ = true; // until the file is read, or found missing
    const auto session = tree::readSessionText(startDirectory_);
    // Reached only when readSessionText returns; if it throws, the flag stays true and saveSession
    // later sets that file aside.
    keepUnreadSession_ = false;
    if (!session)
        return;
    // Written back in the encoding it came in, even when too short to use.
    sessionEncoding_ = session->encoding;
    const auto texts = tree::sessionTexts(session->text);
    if (!texts)
        return;
    // Only texts come from the session here; the check boxes keep the state the constructor gave
    // them.
    for (size_t k = 0; k < texts->fields.size(); ++k)
        fieldTexts_[k].set(texts->fields[k]);
    levelTwoNames_->setText(texts->level2);
    levelThreeNames_->setText(texts->level3);
    // Undo is cleared so the lists cannot be undone back to the initial template.
    levelTwoNames_->clearUndo();
    levelThreeNames_->clearUndo();
}

// Clearing the flag after the set-aside keeps a later save, such as a close retried after a failed
// write, from setting aside the file this save wrote; a failure in keepSessionFileAside leaves the
// flag set.
void TreePage::saveSession() {
    if (keepUnreadSession_) {
        tree::keepSessionFileAside(startDirectory_);
        keepUnreadSession_ = false;
    }
    tree::writeSessionFile(startDirectory_, tree::sessionLines(readTemplate()), sessionEncoding_);
}

} // namespace app
