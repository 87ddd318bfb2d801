#include "RecentFiles.h"

#include "platform/QtText.h"

#include <QMenu>
#include <QSettings>
#include <QStringList>

namespace app {
namespace {

const QString key = QStringLiteral("files/recent");

// Each entry is the encoding's key, a tab, then the path (a path may hold any
// byte but a NUL; the codec keeps it whole).
QString entryOf(const RecentFile& file) {
    return QString::fromStdString(platform::encodingKey(file.encoding)) + QLatin1Char('\t') +
           platform::toQString(file.path);
}

} // namespace

std::vector<RecentFile> recentFiles() {
    std::vector<RecentFile> files;
    for (const QString& entry : QSettings().value(key).toStringList()) {
        const qsizetype tab = entry.indexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        const auto encoding = platform::encodingFromName(entry.left(tab).toStdString());
        if (encoding && files.size() < recentFilesKept)
            files.push_back({platform::fromQString(entry.mid(tab + 1)), *encoding});
    }
    return files;
}

void rememberOpened(const RecentFile& file) {
    QStringList entries{entryOf(file)};
    for (const RecentFile& kept : recentFiles())
        if (kept.path != file.path && static_cast<size_t>(entries.size()) < recentFilesKept)
            entries << entryOf(kept);
    QSettings().setValue(key, entries);
}

void addRecentFilesMenu(QMenu& menu, const std::function<void(const RecentFile&)>& open) {
    QMenu* recent = menu.addMenu(QStringLiteral("Abrir reciente"));
    const std::vector<RecentFile> files = recentFiles();
    recent->setEnabled(!files.empty());
    for (const RecentFile& file : files) {
        // The name as a menu shows it: "&" would mark a shortcut.
        QString text = platform::toQString(file.path);
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = recent->addAction(text);
        entry->setToolTip(QString::fromStdString(platform::encodingName(file.encoding)));
        QObject::connect(entry, &QAction::triggered, recent, [open, file] { open(file); });
    }
}

} // namespace app
