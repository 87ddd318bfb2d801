/*
 * Fills the volume box with the roots of the ready mounted volumes plus "/", sorted and without
 * duplicates, then shows the start directory without entering it. open makes a path the process's
 * current directory and shows what the system reports back. show rebuilds the list as the chain of
 * ancestors from "/" followed by the sorted subdirectories, each item carrying its full path. show
 * also records the directory as the last one opened on its volume, which volumeOf finds and
 * chooseVolume reads back. A double click and Enter in the list both go through openItem.
 */
#include "DirectoryPicker.h"

#include "platform/FileSystem.h"
#include "platform/QtText.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

namespace widgets {

using platform::currentDirectory;
using platform::directoryExists;
using platform::fromQString;
using platform::setCurrentDirectory;
using platform::subdirectoryNames;
using platform::toQString;
namespace {

// Each item keeps its full path here as bytes; the shown text is indented and holds only the last
// name.
constexpr int pathRole = Qt::UserRole;
constexpr int itemHeight = 16;

// Drops every trailing "/" but never empties the path: "/a/b//" becomes "/a/b", and "//" becomes
// "/".
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

// Joins without doubling the slash at the root: ("/", "usr") gives "/usr", ("/usr", "lib") gives
// "/usr/lib".
std::string child(const std::string& directory, const std::string& name) {
    return directory == "/" ? "/" + name : directory + "/" + name;
}

// The added "/" keeps root "/mnt/a" from holding "/mnt/ab"; "/" holds every path.
bool holds(const std::string& root, const std::string& directory) {
    return root == "/" || directory == root || directory.starts_with(root + "/");
}

std::string itemPath(const QListWidgetItem* item) {
    return item->data(pathRole).toByteArray().toStdString();
}

} // namespace

DirectoryPicker::DirectoryPicker(QComboBox& volumes, QListWidget& directories,
                                 const std::string& startDirectory)
    : QObject(&directories), volumes_(volumes), directories_(directories) {
    std::vector<std::string> roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const std::string root =
            withoutTrailingSlash(QFile::encodeName(volume.rootPath()).toStdString());
        // Bind mounts of single files are no volumes to pick a directory on.
        if (volume.isValid() && volume.isReady() && directoryExists(root))
            roots.push_back(root);
    }
    // volumeOf falls back to "/", so "/" must be in the box for show's findData to find an index.
    if (std::find(roots.begin(), roots.end(), "/") == roots.end())
        roots.push_back("/");
    // unique removes only adjacent equal roots, hence the sort first; a root mounted twice then
    // shows once.
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    for (const std::string& root : roots)
        volumes_.addItem(toQString(root), QByteArray::fromStdString(root));

    directories_.setUniformItemSizes(true);
    directories_.installEventFilter(this);
    connect(&directories_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { openItem(item); });
    connect(&volumes_, &QComboBox::activated, this, [this](int index) { chooseVolume(index); });

    const std::string start = withoutTrailingSlash(startDirectory);
    // Only a full path is taken; anything else shows "/". show, not open, so the current directory
    // is left as it is.
    show(start.starts_with('/') ? start : std::string("/"));
}

bool DirectoryPicker::open(const std::string& path) {
    if (!setCurrentDirectory(path)) {
        // The open directory stays, and its list is read again to show what exists now.
        show(directory_);
        return false;
    }
    const std::string current = currentDirectory();
    // The system's own path for the new current directory is shown; when it reports nothing, path
    // without trailing slashes stands in.
    show(current.empty() ? withoutTrailingSlash(path) : current);
    return true;
}

bool DirectoryPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &directories_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && directories_.currentItem()) {
            openItem(directories_.currentItem());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void DirectoryPicker::show(const std::string& directory) {
    directory_ = directory;
    const std::string volume = volumeOf(directory);
    // Read back by chooseVolume when the user returns to this volume.
    lastOpened_[volume] = directory;
    {
        // No signal of the box goes out while it follows the shown directory.
        const QSignalBlocker blocker(volumes_);
        volumes_.setCurrentIndex(volumes_.findData(QByteArray::fromStdString(volume)));
    }

    const QIcon openIcon = directories_.style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = directories_.style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [&](const std::string& text, const std::string& path, int depth, const QIcon& icon) {
        auto* item =
            new QListWidgetItem(icon, QString(depth * 2, QLatin1Char(' ')) + toQString(text));
        item->setData(pathRole, QByteArray::fromStdString(path));
        item->setSizeHint(QSize(0, itemHeight));
        directories_.addItem(item);
        return item;
    };

    directories_.clear();
    // The ancestors from "/" down to the open directory, then its subdirectories.
    add("/", "/", 0, openIcon);
    int depth = 0;
    std::string path;
    size_t start = 1;
    // Splits the path at each "/": "/usr/lib" adds "usr" (path "/usr", depth 1) then "lib"
    // ("/usr/lib", depth 2); for "/" the loop never runs.
    while (start < directory.size()) {
        const size_t slash = std::min(directory.find('/', start), directory.size());
        const std::string name = directory.substr(start, slash - start);
        path += "/" + name;
        add(name, path, ++depth, openIcon);
        start = slash + 1;
    }
    // The open directory, the last ancestor row, is the current one.
    directories_.setCurrentRow(directories_.count() - 1);

    // Subdirectories go one level deeper than the open directory, ordered by the locale.
    std::vector<std::string> names = subdirectoryNames(directory);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return QString::localeAwareCompare(toQString(a), toQString(b)) < 0;
    });
    for (const std::string& name : names)
        add(name, child(directory, name), depth + 1, closedIcon);
}

void DirectoryPicker::openItem(const QListWidgetItem* item) {
    if (item)
        open(itemPath(item)); // the list is rebuilt: the item is gone afterwards
}

void DirectoryPicker::chooseVolume(int index) {
    const std::string root = volumes_.itemData(index).toByteArray().toStdString();
    const auto last = lastOpened_.find(root);
    const std::string target = last == lastOpened_.end() ? root : last->second;
    // When the last directory opened on the volume can no longer be entered, its root is tried;
    // the root itself is not tried twice.
    if (!open(target) && target != root)
        open(root);
}

std::string DirectoryPicker::volumeOf(const std::string& directory) const {
    // The longest root holding the directory wins: with roots "/", "/home" and "/home/x/mnt",
    // "/home/x/mnt/a" belongs to "/home/x/mnt".
    std::string best = "/";
    for (int i = 0; i < volumes_.count(); ++i) {
        const std::string root = volumes_.itemData(i).toByteArray().toStdString();
        if (holds(root, directory) && root.size() > best.size())
            best = root;
    }
    return best;
}

} // namespace widgets
