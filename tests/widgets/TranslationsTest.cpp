// Under a Spanish locale the boxes and menus that Qt and QScintilla draw speak
// Spanish, as the window does, and so do the platform's texts the program
// shows; under C or English those stay exactly as the form sets them.

#include "widgets/Translations.h"
#include "platform/Failure.h"
#include "platform/Translation.h"
#include "widgets/ListArea.h"
#include "widgets/QtDialogs.h"

#include "support/ModalScript.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <functional>
#include <string>

// Captions print as text when they differ.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

using testing_support::ModalScript;
using testing_support::TempDir;

// The texts a box shows: its title, its message and its buttons' captions.
struct BoxTexts {
    QString title;
    QString text;
    QStringList buttons;
};
// The captions are sorted, so a comparison does not depend on how the platform orders the buttons.
BoxTexts textsOf(const QMessageBox& box) {
    BoxTexts t{box.windowTitle(), box.text(), {}};
    for (QAbstractButton* b : box.buttons())
        t.buttons << b->text();
    t.buttons.sort();
    return t;
}

class SpanishSession : public testing::Test {
  protected:
    // The tests run under LC_ALL=es_ES.UTF-8, as a Spanish desktop starts us.
    widgets::Translations translations;
    // translations is declared first, so it is built before the dialogs and destroyed after them.
    widgets::QtDialogs dialogs{nullptr, "Tarnel"};
};

TEST_F(SpanishSession, CataloguesOfQtAndQScintillaAreFound) {
    // Without a Spanish system locale the checks below would mean nothing, so the test stops here.
    ASSERT_EQ(QLocale::system().language(), QLocale::Spanish);
    EXPECT_TRUE(translations.qtLoaded());
    EXPECT_TRUE(translations.qscintillaLoaded());
}

TEST_F(SpanishSession, TheFileDialogsAndTheirOverwriteQuestionSpeakSpanish) {
    TempDir dir;
    const std::string existing = dir.file("lista.txt");
    // The file must exist, so that accepting it in the save dialog brings up the overwrite
    // question.
    TempDir::write(existing, "a\n");

    QStringList openButtons, saveButtons;
    BoxTexts overwrite;
    const auto buttonsOf = [](QWidget* dialog) {
        QStringList texts;
        for (QAbstractButton* b : dialog->findChild<QDialogButtonBox*>()->buttons())
            texts << b->text();
        texts.sort();
        return texts;
    };
    // Each step returns false for a modal that is not the kind it expects.
    ModalScript openScript({[&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        openButtons = buttonsOf(dialog);
        dialog->reject();
        return true;
    }});
    // A rejected open dialog yields no file.
    EXPECT_EQ(dialogs.chooseFile(platform::FileDialogKind::Open, existing), std::nullopt);
    EXPECT_TRUE(openScript.done());

    // The save dialog proposes an existing file; accepting it asks first.
    QFileDialog* saveDialog = nullptr;
    ModalScript saveScript({
        [&](QWidget* modal) {
            saveDialog = qobject_cast<QFileDialog*>(modal);
            if (!saveDialog)
                return false;
            saveButtons = buttonsOf(saveDialog);
            QPushButton* accept =
                saveDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
            // The Save click runs from the event loop after this step has returned.
            QTimer::singleShot(0, accept, &QPushButton::click);
            return true;
        },
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            overwrite = textsOf(*box);
            // Answering No returns to the save dialog, which the third step then rejects.
            box->button(QMessageBox::No)->click();
            return true;
        },
        [&](QWidget* modal) {
            // The third step acts only on the same save dialog that came back after the question.
            if (modal != saveDialog)
                return false;
            saveDialog->reject();
            return true;
        },
    });
    EXPECT_EQ(dialogs.chooseFile(platform::FileDialogKind::Save, existing), std::nullopt);
    EXPECT_TRUE(saveScript.done());

    EXPECT_EQ(openButtons, (QStringList{QStringLiteral("&Abrir"), QStringLiteral("Cancelar")}));
    EXPECT_EQ(saveButtons, (QStringList{QStringLiteral("&Guardar"), QStringLiteral("Cancelar")}));
    EXPECT_TRUE(overwrite.text.contains(QStringLiteral("lista.txt")));
    EXPECT_TRUE(overwrite.text.contains(QStringLiteral("ya existe")))
        << overwrite.text.toStdString();
    // After sorting, "&No" comes before "&Sí".
    EXPECT_EQ(overwrite.buttons, (QStringList{QStringLiteral("&No"), QStringLiteral("&Sí")}));
}

// The boxes of one session under a locale: the question, the confirmation box
// and the plain message box, each answered as it comes up.
struct SessionBoxes {
    BoxTexts question, confirmation, message, error;
};
SessionBoxes boxesUnder(const QLocale& locale) {
    // The catalogues for this locale stay installed until the function returns, so all four boxes
    // are shown under that locale.
    const widgets::Translations translations(locale);
    widgets::QtDialogs dialogs{nullptr, "Tarnel"};
    SessionBoxes seen;
    const auto answer = [](BoxTexts& texts, QMessageBox::StandardButton button) {
        return [&texts, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            texts = textsOf(*box);
            box->button(button)->click();
            return true;
        };
    };
    // The steps answer in call order: No to the question, Yes to the confirmation, OK to the
    // message and OK to the error.
    ModalScript script(
        {answer(seen.question, QMessageBox::No), answer(seen.confirmation, QMessageBox::Yes),
         answer(seen.message, QMessageBox::Ok), answer(seen.error, QMessageBox::Ok)});
    EXPECT_FALSE(dialogs.ask("¿Cerrar sin guardarla?"));
    EXPECT_TRUE(
        dialogs.confirm("El directorio /x ya existe, desea continuar creando los subdirectorios?"));
    dialogs.showMessage("No se pudo crear el directorio /x");
    dialogs.showError("Cannot open file /x.");
    EXPECT_TRUE(script.done());
    return seen;
}

// The confirmation box and the buttons of every box are the platform's: the
// Spanish platform's under a Spanish locale, exactly as the form sets them
// under C or English. The program's own title and texts stay as they are.
TEST(PlatformWords, TheBoxesSpeakThePlatformsLanguage) {
    const struct {
        const char* locale;
        QString confirm;
        QStringList confirmButtons;
        QString ok;
        QStringList questionButtons;
    } rows[] = {
        {"es_ES",
         QStringLiteral("Confirmar"),
         {QStringLiteral("&No"), QStringLiteral("&Sí"), QStringLiteral("Cancelar")},
         QStringLiteral("Aceptar"),
         {QStringLiteral("&No"), QStringLiteral("&Sí")}},
        {"C",
         QStringLiteral("Confirm"),
         {QStringLiteral("&No"), QStringLiteral("&Yes"), QStringLiteral("Cancel")},
         QStringLiteral("OK"),
         {QStringLiteral("&No"), QStringLiteral("&Yes")}},
        {"en_GB",
         QStringLiteral("Confirm"),
         {QStringLiteral("&No"), QStringLiteral("&Yes"), QStringLiteral("Cancel")},
         QStringLiteral("OK"),
         {QStringLiteral("&No"), QStringLiteral("&Yes")}},
    };
    for (const auto& row : rows) {
        // Each failure is labelled with the locale of its row.
        SCOPED_TRACE(row.locale);
        const SessionBoxes seen = boxesUnder(QLocale(QString::fromLatin1(row.locale)));
        EXPECT_EQ(seen.confirmation.title, row.confirm);
        EXPECT_EQ(seen.confirmation.buttons, row.confirmButtons);
        EXPECT_EQ(seen.question.buttons, row.questionButtons);
        // The title is the program name given to QtDialogs, whatever the locale.
        EXPECT_EQ(seen.question.title, QStringLiteral("Tarnel"));
        EXPECT_EQ(seen.message.title, QStringLiteral("Tarnel"));
        EXPECT_EQ(seen.message.text, QStringLiteral("No se pudo crear el directorio /x"));
        EXPECT_EQ(seen.message.buttons, QStringList{row.ok});
        EXPECT_EQ(seen.error.buttons, QStringList{row.ok});
    }
}

// A name of 256 bytes, which has no space to break at, still gives a box that
// fits the screen: its text breaks after a slash and inside the long name.
TEST(PlatformWords, ABoxWithALongNameFitsTheScreen) {
    widgets::QtDialogs dialogs{nullptr, "Tarnel"};
    // The name has 256 characters and no space, so the box can only break at the slash or inside
    // the name.
    const std::string path = "/home/ana/" + std::string(256, 'n') + "/pre2item1post2";
    int width = 0;
    QString shown;
    ModalScript script({[&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        width = box->width();
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
        return true;
    }});
    dialogs.showMessage("No se pudo crear el directorio " + path);
    ASSERT_TRUE(script.done());
    // The box must be narrower than the free area of the primary screen.
    EXPECT_LT(width, QApplication::primaryScreen()->availableGeometry().width());
    // Removing the zero-width spaces must give back exactly the text that was passed in.
    shown.remove(QChar(0x200B));
    EXPECT_EQ(shown.toStdString(), "No se pudo crear el directorio " + path)
        << "only invisible places to break are added";
}

// Every message of the error display, and the system's reason in it, in the
// platform's language; exactly the English texts under C.
TEST(PlatformWords, FailuresSpeakThePlatformsLanguageWithTheSystemsReason) {
    using platform::Failure;
    // Each failure has its Spanish and English message. The English one is also what what() must
    // return.
    const struct {
        Failure failure;
        const char* spanish;
        const char* english;
    } rows[] = {
        {Failure::cannotOpen("/tmp/lista.txt", ENOENT),
         "No se puede abrir el archivo /tmp/lista.txt: No existe el fichero o el directorio",
         "Cannot open file /tmp/lista.txt: No such file or directory"},
        {Failure::cannotOpen("/tmp", EISDIR), "No se puede abrir el archivo /tmp: Es un directorio",
         "Cannot open file /tmp: Is a directory"},
        {Failure::cannotCreate("/proc/prueba.txt", EACCES),
         "No se puede crear el archivo /proc/prueba.txt: Permiso denegado",
         "Cannot create file /proc/prueba.txt: Permission denied"},
        {Failure::cannotCreate("x"), "No se puede crear el archivo x", "Cannot create file x"},
        {Failure::cannotReplace("/dev/zero"),
         "No se puede crear el archivo /dev/zero: no es un archivo normal",
         "Cannot create file /dev/zero: it is not a regular file"},
        {Failure::notAText("/usr/bin/ls"),
         "No se puede abrir el archivo /usr/bin/ls: contiene bytes NUL y no es un archivo de texto",
         "Cannot open file /usr/bin/ls: it holds NUL bytes and is not a text file"},
        {Failure::streamWrite("out.txt", ENOSPC),
         "Error de escritura en el flujo: No queda espacio en el dispositivo",
         "Stream write error: No space left on device"},
        {Failure::unencodable(3, "'ł' (U+0142)", "Windows-1252"),
         "Línea 3: 'ł' (U+0142), que Windows-1252 no puede guardar; no se escribió nada",
         "Line 3: 'ł' (U+0142), which Windows-1252 cannot hold; nothing was written"},
        {Failure::notEnoughMemory("sort", 10000000, size_t{350} << 20),
         "No hay memoria suficiente para ordenar 10.000.000 líneas (350 MB)",
         "Not enough memory to sort 10,000,000 lines (350 MB)"},
        {Failure::notEnoughMemory("compare", 1, 10),
         "No hay memoria suficiente para comparar 1 línea (menos de 1 MB)",
         "Not enough memory to compare 1 line (less than 1 MB)"},
        {Failure::notEnoughMemory("/tmp/big.txt"),
         "No se puede abrir el archivo /tmp/big.txt: no hay memoria suficiente",
         "Cannot open file /tmp/big.txt: not enough memory"},
        {Failure::outOfMemory(), "Memoria insuficiente", "Out of memory"},
        {Failure::noCollator(), "No hay ningún criterio de ordenación disponible",
         "No collator available"},
    };
    // The platform catalogue must load only under es_ES; under C and en_US the English texts
    // apply.
    for (const char* locale : {"es_ES", "C", "en_US"}) {
        const widgets::Translations translations{QLocale(QString::fromLatin1(locale))};
        EXPECT_EQ(translations.platformLoaded(), locale == std::string("es_ES")) << locale;
        for (const auto& row : rows) {
            const std::string expected = locale == std::string("es_ES") ? row.spanish : row.english;
            EXPECT_EQ(platform::localMessage(row.failure), expected) << locale;
            // what() stays English under every locale, so only localMessage follows the language.
            EXPECT_EQ(row.failure.what(), std::string(row.english));
        }
    }
    // Without the window's catalogue (the command line) the texts are English.
    EXPECT_EQ(platform::localMessage(Failure::cannotOpen("a", ENOENT)),
              "Cannot open file a: No such file or directory");
}

TEST_F(SpanishSession, TheListAreasContextMenuSpeaksSpanish) {
    widgets::ListArea area;
    area.resize(200, 100);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    QStringList captions;
    // The zero timer fires from the event loop that keeps the popup open, and close() ends that
    // loop, so sendEvent below can return.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // Separators have no caption, so they are left out and only the actions are compared.
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                captions << action->text();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10),
                            area.mapToGlobal(QPoint(10, 10)));
    // The keyboard reason and the position inside the area make this event open the area's own
    // context menu.
    QApplication::sendEvent(&area, &event);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("&Deshacer"), QStringLiteral("&Rehacer"),
                                     QStringLiteral("Cor&tar"), QStringLiteral("&Copiar"),
                                     QStringLiteral("&Pegar"), QStringLiteral("Borrar"),
                                     QStringLiteral("Seleccionar todo")}));
}

} // namespace
