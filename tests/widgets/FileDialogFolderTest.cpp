// A file dialog that has no file to propose starts in the folder of the file
// last chosen in either dialog, also after a restart; a cancel forgets nothing.

#include "widgets/QtDialogs.h"

#include "support/ModalScript.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using testing_support::ModalScript;
using testing_support::TempDir;

// Shows a dialog of kind proposing nothing; the folder it starts in, and the
// file chosen (answer) or a cancel (no answer).
struct Shown {
    QString folder;
    std::optional<std::string> chosen;
};
Shown show(platform::FileDialogKind kind, const std::optional<std::string>& answer) {
    widgets::QtDialogs dialogs(nullptr, "Tarnel"); // a new one: as after a restart
    Shown shown;
    ModalScript script({[&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        shown.folder = dialog->directory().absolutePath();
        if (answer) {
            // As a user does it: the whole path typed into the name field. A
            // name selected before the dialog has read its folder can leave
            // the field empty, and the dialog then waits in that folder.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name)
                return false;
            name->setText(QString::fromStdString(*answer));
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        } else {
            dialog->reject();
        }
        return true;
    }});
    shown.chosen = dialogs.chooseFile(kind, {});
    EXPECT_TRUE(script.done());
    return shown;
}

TEST(FileDialogFolder, StartsInTheFolderLastUsedAcrossARestart) {
    QSettings().remove(QStringLiteral("files/lastFolder"));
    TempDir first, second;
    TempDir::write(first.file("clientes.txt"), "a\n");
    const QString firstFolder = QDir(QString::fromStdString(first.path())).absolutePath();
    const QString secondFolder = QDir(QString::fromStdString(second.path())).absolutePath();

    const Shown opened = show(platform::FileDialogKind::Open, first.file("clientes.txt"));
    EXPECT_NE(opened.folder, firstFolder) << "nothing was used before";
    EXPECT_EQ(opened.chosen, first.file("clientes.txt"));

    // The save dialog starts where the open dialog was last used.
    const Shown saved = show(platform::FileDialogKind::Save, second.file("resultado.txt"));
    EXPECT_EQ(saved.folder, firstFolder);
    EXPECT_EQ(saved.chosen, second.file("resultado.txt"));

    const Shown cancelled = show(platform::FileDialogKind::Open, std::nullopt);
    EXPECT_EQ(cancelled.folder, secondFolder);
    EXPECT_EQ(cancelled.chosen, std::nullopt);
    EXPECT_EQ(show(platform::FileDialogKind::Open, std::nullopt).folder, secondFolder)
        << "a cancel leaves the folder as it was";
}

} // namespace
