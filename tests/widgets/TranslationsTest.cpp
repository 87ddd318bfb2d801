// Under a Spanish locale the boxes and menus that Qt and QScintilla draw speak
// Spanish, as the window does; the texts the program sets stay as it sets them.

#include "widgets/Translations.h"
#include "widgets/ListArea.h"
#include "widgets/QtDialogs.h"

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
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

// Captions print as text when they differ.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

using testing_support::TempDir;

// The texts a box shows: its title, its message and its buttons' captions.
struct BoxTexts {
    QString title;
    QString text;
    QStringList buttons;
};
BoxTexts textsOf(const QMessageBox& box) {
    BoxTexts t{box.windowTitle(), box.text(), {}};
    for (QAbstractButton* b : box.buttons())
        t.buttons << b->text();
    t.buttons.sort();
    return t;
}

// Runs steps one at a time, each on the modal window on top when it comes up
// (a dialog opened by the step before), while the code under test waits in
// exec(). A step returns false while its window has not come up yet.
class ModalScript : public QObject {
  public:
    using Step = std::function<bool(QWidget* modal)>;
    explicit ModalScript(std::deque<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!steps_.empty() && modal && steps_.front()(modal))
                steps_.pop_front();
        });
        timer_.start();
    }
    bool done() const { return steps_.empty(); }

  private:
    std::deque<Step> steps_;
    QTimer timer_;
};

class SpanishSession : public testing::Test {
  protected:
    // The tests run under LC_ALL=es_ES.UTF-8, as a Spanish desktop starts us.
    widgets::Translations translations;
    widgets::QtDialogs dialogs{nullptr, "Tarnel"};
};

TEST_F(SpanishSession, CataloguesOfQtAndQScintillaAreFound) {
    ASSERT_EQ(QLocale::system().language(), QLocale::Spanish);
    EXPECT_TRUE(translations.qtLoaded());
    EXPECT_TRUE(translations.qscintillaLoaded());
}

TEST_F(SpanishSession, TheFileDialogsAndTheirOverwriteQuestionSpeakSpanish) {
    TempDir dir;
    const std::string existing = dir.file("lista.txt");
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
    ModalScript openScript({[&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        openButtons = buttonsOf(dialog);
        dialog->reject();
        return true;
    }});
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
            QTimer::singleShot(0, accept, &QPushButton::click);
            return true;
        },
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            overwrite = textsOf(*box);
            box->button(QMessageBox::No)->click();
            return true;
        },
        [&](QWidget* modal) {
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
    EXPECT_EQ(overwrite.buttons, (QStringList{QStringLiteral("&No"), QStringLiteral("&Sí")}));
}

TEST_F(SpanishSession, TheProgramsQuestionHasSpanishButtonsAndConfirmStaysAsTheFormSetsIt) {
    BoxTexts question, confirmation, message;
    const auto answer = [](BoxTexts& seen, QMessageBox::StandardButton button) {
        return [&seen, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            seen = textsOf(*box);
            box->button(button)->click();
            return true;
        };
    };
    ModalScript script({answer(question, QMessageBox::No), answer(confirmation, QMessageBox::Yes),
                        answer(message, QMessageBox::Ok)});
    EXPECT_FALSE(dialogs.ask("¿Cerrar sin guardarla?"));
    EXPECT_TRUE(
        dialogs.confirm("El directorio /x ya existe, desea continuar creando los subdirectorios?"));
    dialogs.showMessage("No se pudo crear el directorio /x");
    EXPECT_TRUE(script.done());

    EXPECT_EQ(question.buttons, (QStringList{QStringLiteral("&No"), QStringLiteral("&Sí")}));
    EXPECT_EQ(confirmation.title, QStringLiteral("Confirm"));
    EXPECT_EQ(confirmation.buttons, (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes"),
                                                 QStringLiteral("Cancel")}));
    EXPECT_EQ(message.title, QStringLiteral("Tarnel"));
    EXPECT_EQ(message.buttons, QStringList{QStringLiteral("OK")});
}

TEST_F(SpanishSession, TheListAreasContextMenuSpeaksSpanish) {
    widgets::ListArea area;
    area.resize(200, 100);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    QStringList captions;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                captions << action->text();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10),
                            area.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&area, &event);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("&Deshacer"), QStringLiteral("&Rehacer"),
                                     QStringLiteral("Cor&tar"), QStringLiteral("&Copiar"),
                                     QStringLiteral("&Pegar"), QStringLiteral("Borrar"),
                                     QStringLiteral("Seleccionar todo")}));
}

} // namespace
