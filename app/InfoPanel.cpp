// The information panel beside the tabs, and the change log tab.

#include "FormBuilder.h"
#include "Unit1.h"
#include "app/InfoLinks.h"
#include "platform/LinkImage.h"

#include <QPalette>
#include <QPixmap>
#include <QScrollArea>
#include <QTabWidget>
#include <QUrl>

using namespace app::form;

namespace {

QString hostOf(const char* url) {
    return QUrl(QString::fromUtf8(url)).host();
}

// The policy text, broken by hand into pieces that fit the narrow text area; a
// piece ends with a space where its sentence goes on in the next line.
QStringList policyLines() {
    const QString forum = hostOf(app::links::forumUrl);
    const QString secondForum = hostOf(app::links::secondForumUrl);
    const QString infoSite = QString::fromUtf8(app::links::infoSiteHost);
    const QString author = QString::fromUtf8(app::links::authorHandle);
    return {
        QStringLiteral("Este programa es gratuito y lo "),
        QStringLiteral("ofrece %1, autor del foro ").arg(author),
        QStringLiteral("%1, bajo las ").arg(forum),
        QStringLiteral("condiciones que siguen:"),
        QString(),
        QStringLiteral("1. El usuario se compromete a "),
        QStringLiteral("revisar que el archivo en que se "),
        QStringLiteral("distribuye el programa, y lo que "),
        QStringLiteral("contiene, estén libres de virus, "),
        QStringLiteral("spyware u otro tipo de malware."),
        QStringLiteral("2. El personal de "),
        QStringLiteral("%1, ").arg(forum),
        QStringLiteral("%1 y ").arg(secondForum),
        QStringLiteral("%1 no responde ").arg(infoSite),
        QStringLiteral("del mal uso que el usuario haga "),
        QStringLiteral("del programa, ni de posibles "),
        QStringLiteral("daños o pérdidas de datos."),
        QStringLiteral("3. Los nombrados arriba no se "),
        QStringLiteral("comprometen a dar soporte para "),
        QStringLiteral("actualizar el programa tarnel."),
        QString(),
    };
}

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

// A fixed text that the user may edit: Tab moves on, every line ends with a break.
QPlainTextEdit* textMemo(QWidget* parent, const char* name, int x, int y, int width, int height,
                         const QStringList& lines) {
    auto* memo = place(new QPlainTextEdit(parent), name, x, y, width, height);
    memo->setTabChangesFocus(true);
    memo->setPlainText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return memo;
}

platform::LinkImage* linkImage(QWidget* parent, const char* name, int x, int y, int width,
                               int height, const char* picture, const QString& hint) {
    auto* image = place(new platform::LinkImage(parent), name, x, y, width, height);
    image->setPixmap(QPixmap(QString::fromLatin1(picture)));
    image->setToolTip(hint);
    return image;
}

} // namespace

void TForm1::buildInfoPanel() {
    // The pictures are in a static library, whose resources nothing else pulls in.
    Q_INIT_RESOURCE(pictures);

    QWidget* client = clientArea->widget();
    Label10 = label(client, "Label10", QStringLiteral("Politica de distribución y uso"), 856, 24);

    Memo13 = textMemo(client, "Memo13", 856, 40, 193, 241, policyLines());
    Memo13->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo13->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette buttonFace = Memo13->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        buttonFace.setColor(group, QPalette::Base, buttonFace.color(group, QPalette::Button));
    Memo13->setPalette(buttonFace);

    const QString infoSite = QString::fromUtf8(app::links::infoSiteHost);
    auto* image5 = linkImage(client, "Image5", 864, 298, 149, 50, ":/pictures/author.png",
                             QString::fromUtf8(app::links::authorName));
    auto* image11 = linkImage(client, "Image11", 864, 356, 120, 40, ":/pictures/community.png",
                              QStringLiteral("Si te sirvio este programa, has una donación"));
    auto* image12 =
        linkImage(client, "Image12", 864, 397, 121, 36, ":/pictures/site.png", infoSite);
    image12->setScaledContents(true); // the logo is drawn larger than its box
    auto* image1 = linkImage(client, "Image1", 912, 445, 91, 91, ":/pictures/donate.png", infoSite);
    connect(image5, &platform::LinkImage::clicked, this, &TForm1::Image5Click);
    connect(image11, &platform::LinkImage::clicked, this, &TForm1::Image11Click);
    connect(image12, &platform::LinkImage::clicked, this, &TForm1::Image3Click);
    connect(image1, &platform::LinkImage::clicked, this, &TForm1::Image1Click);
    Image5 = image5;
    Image11 = image11;
    Image12 = image12;
    Image1 = image1;

    tabOrder({PageControl1, Memo13});
}

void TForm1::buildChangeLogTab() {
    Memo4 = textMemo(TabSheet5, "Memo4", 8, 8, 441, 473, changeLogLines);
    Memo4->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// Each link image opens its own page; the desktop opens it, nothing waits or reports.
void TForm1::Image5Click() {
    dialogs_.openUrl(app::links::authorProfileUrl);
}
void TForm1::Image11Click() {
    dialogs_.openUrl(app::links::secondForumUrl);
}
void TForm1::Image3Click() {
    dialogs_.openUrl(app::links::forumUrl);
}
void TForm1::Image1Click() {
    dialogs_.openUrl(app::links::donationUrl);
}
