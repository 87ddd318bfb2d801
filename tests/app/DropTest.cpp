// Files and text dropped on the list areas, through Qt's drag-and-drop events.

#include "app/Unit1.h"
#include "support/AreaText.h"
#include "support/FormControls.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

using testing_support::areaText;
using testing_support::TempDir;

namespace {

// Drags data onto the area and drops it there, as a user's mouse does.
void dragAndDrop(widgets::ListArea* area, QMimeData* data) {
    // A point inside the viewport, which is where the area's drag handling receives its events.
    const QPointF at(10, 10);
    // Enter, move and drop are sent in the order a real drag delivers them; sendEvent is
    // synchronous, so data only needs to live until this function returns.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area->viewport(), &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area->viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area->viewport(), &drop);
}

void dropFile(widgets::ListArea* area, const std::string& path) {
    // A local-file URL is the form a dragged file arrives in.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    dragAndDrop(area, &data);
}

class Drop : public testing::Test {
  protected:
    testing_support::ScriptedDialogs dialogs;
    TForm1 window{&dialogs};
    testing_support::FormControls form{window};
    TempDir dir;
};

TEST_F(Drop, AFileDroppedOnAListAreaOpensThere) {
    const std::string path = dir.file("lista.txt");
    TempDir::write(path, "uno\r\ndos\r\n\xFF");
    // Each of the seven list areas opens a dropped file the same way; the "old\n" set first shows
    // that the content is replaced, not added to.
    for (widgets::ListArea* area :
         {form.Memo1, form.Memo2, form.Memo3, form.Memo6, form.Memo7, form.Memo11, form.Memo12}) {
        area->setText("old\n");
        dropFile(area, path);
        // The file is Windows-1252: its last byte is a letter.
        EXPECT_EQ(areaText(area), "uno\ndos\n\xC3\xBF") << area->objectName().toStdString();
    }
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_TRUE(dialogs.fileRequests.empty()) << "a drop asks for no file";

    // The dropped file's line break goes with the area, as after "Abrir".
    const std::string out = dir.file("out.txt");
    dialogs.fileAnswers = {out};
    form.BitBtn5->click();
    // BitBtn5 saves Memo3, which took the drop in the loop, so its bytes and CR LF breaks come
    // back unchanged.
    EXPECT_EQ(TempDir::read(out), "uno\r\ndos\r\n\xFF");
}

TEST_F(Drop, ADroppedFileThatCannotBeOpenedIsRefusedAsAbrirRefusesIt) {
    const std::string binary = dir.file("data.bin");
    // Three bytes with a NUL in the middle, which the open refuses as not text.
    TempDir::write(binary, std::string("a\0b", 3));
    form.Memo6->setText("kept\n");
    dropFile(form.Memo6, binary);
    dropFile(form.Memo6, dir.file("missing.txt"));
    EXPECT_EQ(dialogs.errors,
              (std::vector<std::string>{
                  "Cannot open file " + binary + ": it holds NUL bytes and is not a text file.",
                  "Cannot open file " + dir.file("missing.txt") + ": No such file or directory."}));
    // Neither refused drop changed the area.
    EXPECT_EQ(areaText(form.Memo6), "kept\n");
}

TEST_F(Drop, TheTreeNamesDoNotOpenADroppedFile) {
    const std::string path = dir.file("lista.txt");
    TempDir::write(path, "uno\n");
    // Memo8 does not open dropped files: its item lines stay, and the file's text never appears.
    dropFile(form.Memo8, path);
    EXPECT_EQ(areaText(form.Memo8).find("uno"), std::string::npos);
    EXPECT_NE(areaText(form.Memo8).find("item1\nitem2\nitem3\nitem4\n"), std::string::npos);
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(Drop, DroppedTextIsInserted) {
    form.Memo11->setText("");
    QMimeData data;
    data.setText(QStringLiteral("casa\nperro"));
    dragAndDrop(form.Memo11, &data);
    // Plain text is inserted as it is, with no break added at its end.
    EXPECT_EQ(areaText(form.Memo11), "casa\nperro");
}

} // namespace
