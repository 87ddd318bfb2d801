#include "QtDialogs.h"

#include "platform/QtText.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace widgets {

using platform::FileDialogKind;
using platform::fromQString;
using platform::toQString;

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
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return fromQString(dialog.selectedFiles().constFirst());
}

bool QtDialogs::confirm(const std::string& message) {
    // Without a parent the box is centred on the screen; it still blocks the
    // whole program while it waits for the answer.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), toQString(message),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Yes"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancel"));
    return box.exec() == QMessageBox::Yes;
}

bool QtDialogs::ask(const std::string& question) {
    QMessageBox box(QMessageBox::Question, toQString(title_), toQString(question),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    // No is the answer that loses nothing: Enter and Escape give it. The
    // buttons speak the user's language, as the question does.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogs::showMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, toQString(title_), toQString(text), QMessageBox::Ok,
                    parent_);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

void QtDialogs::showError(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, toQString(title_), toQString(text), QMessageBox::Ok,
                    parent_);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

void QtDialogs::openUrl(const std::string& url) {
    if (!url.empty())
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

} // namespace widgets
