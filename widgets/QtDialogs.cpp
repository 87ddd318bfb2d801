#include "QtDialogs.h"

#include "platform/QtText.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QUrl>

namespace widgets {

using platform::FileDialogKind;
using platform::fromQString;
using platform::toQString;

namespace {

// The folder of the last file chosen in either dialog, kept for the user: a
// dialog that has no file to propose starts there, also after a restart.
const QString lastFolderKey = QStringLiteral("files/lastFolder");

// The platform's words on the boxes, from the catalogue: exactly these under C
// or English, the user's language's where it has them.
QString word(const char* english) {
    return QCoreApplication::translate("platform::Dialogs", english);
}

// A box's text, with places to break a line in words too long for the screen
// (a path of long names): after every "/", and every 40 characters of a word
// that has none. The places are zero-width spaces, seen by no one.
QString wrappable(const std::string& text) {
    constexpr int longWord = 40;
    const QString whole = toQString(text);
    QString out;
    int run = 0; // characters since the last place to break
    for (const QChar c : whole) {
        out += c;
        run = c.isSpace() ? 0 : run + 1;
        if (run >= longWord || (c == QLatin1Char('/') && run > 1)) {
            out += QChar(0x200B);
            run = 0;
        }
    }
    return out;
}

} // namespace

std::optional<std::string> QtDialogs::chooseFile(FileDialogKind kind,
                                                 const std::string& proposedPath) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(kind == FileDialogKind::Open ? QFileDialog::AcceptOpen
                                                      : QFileDialog::AcceptSave);
    dialog.setFileMode(kind == FileDialogKind::Open ? QFileDialog::ExistingFile
                                                    : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!proposedPath.empty()) {
        // Opens in the last file's folder with its name filled in.
        const QFileInfo last(toQString(proposedPath));
        dialog.setDirectory(last.absolutePath());
        dialog.selectFile(last.fileName());
    } else if (const QString folder = QSettings().value(lastFolderKey).toString();
               !folder.isEmpty() && QFileInfo(folder).isDir()) {
        dialog.setDirectory(folder);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    QSettings().setValue(lastFolderKey, QFileInfo(chosen).absolutePath());
    return fromQString(chosen);
}

bool QtDialogs::confirm(const std::string& message) {
    // Without a parent the box is centred on the screen; it still blocks the
    // whole program while it waits for the answer.
    QMessageBox box(QMessageBox::Question, word("Confirm"), wrappable(message),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText(word("&Yes"));
    box.button(QMessageBox::No)->setText(word("&No"));
    box.button(QMessageBox::Cancel)->setText(word("Cancel"));
    return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::ask(const std::string& question) {
    QMessageBox box(QMessageBox::Question, toQString(title_), wrappable(question),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    // No is the answer that loses nothing: Enter and Escape give it. The
    // buttons speak the user's language, as the question does.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::showMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, toQString(title_), wrappable(text), QMessageBox::Ok,
                    parent_);
    box.button(QMessageBox::Ok)->setText(word("OK"));
    box.exec();
}

void QtDialogs::showError(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, toQString(title_), wrappable(text), QMessageBox::Ok,
                    parent_);
    box.button(QMessageBox::Ok)->setText(word("OK"));
    box.exec();
}

void QtDialogs::openUrl(const std::string& url) {
    if (!url.empty())
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

} // namespace widgets
