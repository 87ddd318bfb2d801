/*
 * Builds the "Log de cambios" tab: one text area filled from a constant list of version notes.
 * Each version's block is set off by a dashed rule. The text is shown unwrapped, with both scroll
 * bars always visible.
 */
#include "ChangeLogPage.h"

#include "FormBuilder.h"

namespace app {

using namespace form;

namespace {

// Each element becomes one line of text. A sentence too long for one element is split across two,
// and the first part ends with a space where the sentence goes on.
const QStringList changeLogLines = {
    QStringLiteral("---------------------------------------------------"),
    QStringLiteral("v1.1"),
    QStringLiteral("- Se agregó la pestaña de \"crear directorios\""),
    QStringLiteral("---------------------------------------------------"),
    QStringLiteral("v1.2"),
    QStringLiteral("- En \"crear directorios\", se almacenan las últimas opciones al cerrar el "),
    QStringLiteral("programa, y se cargan de nuevo al abrirlo."),
    QStringLiteral("---------------------------------------------------"),
    QStringLiteral("v1.3"),
    QStringLiteral(
        "- Se cambia la pestaña \"Crear directorios\" por \"crear árbol de directorios\""),
    QStringLiteral("- Se agregó la pestaña \"Log de cambios\""),
    QStringLiteral("- En \"Comparar lista\" se agrego al opción \"Extraer palabras que estén en "),
    QStringLiteral("ambas listas\""),
    QStringLiteral(
        "- En \"crear árbol de directorios\", el archivo que guarda los datos de sesión "),
    QStringLiteral("se almacenan en un archivo en el mismo directorio de trabajo del programa."),
    QStringLiteral("- En \"crear árbol de directorios\" se agregó la opción de subsubdirectorios."),
    QStringLiteral("- En \"crear árbol de directorios\" Se separaron los prefijos y postfijos de "),
    QStringLiteral("el árbol de directorios, haciendolos independientes nivel a nivel."),
    QStringLiteral("- En \"crear árbol de directorios\" se agregó una vista previa de árbol de "),
    QStringLiteral("directorios"),
    QStringLiteral("- Se hicieron cambios menores en la interfaz de usuario."),
};

} // namespace

ChangeLogPage::ChangeLogPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet5"));
    // fixedText joins the lines with breaks, adds a final break and makes Tab move the focus
    // instead of typing a tab.
    changes_ = fixedText(this, "Memo4", 8, 8, 441, 473, changeLogLines);
    // Without wrapping, the hand-broken lines stay exactly as listed; anything wider than the area
    // is reached through the horizontal scroll bar.
    changes_->setLineWrapMode(QPlainTextEdit::NoWrap);
    changes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Both bars stay visible even when the text fits.
    changes_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

} // namespace app
