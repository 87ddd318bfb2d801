/*
 * Places the policy caption, the policy text and four clickable pictures on the window's client
 * area; the panel itself is a QObject child of that area. The policy text is built from the hosts
 * and names in links and shown on the button-face colour. Each picture's clicked signal opens its
 * own URL through Dialogs::openUrl. The constructor loads the picture resources first, so the
 * ":/pictures/" paths resolve when the pixmaps load.
 */
#include "InfoPanel.h"

#include "FormBuilder.h"
#include "app/InfoLinks.h"
#include "platform/Dialogs.h"
#include "widgets/LinkImage.h"

#include <QPalette>
#include <QPixmap>
#include <QUrl>

// The pictures are in a static library, whose resources nothing else pulls in;
// the resource's initialiser lives outside any namespace.
static void initPictures() {
    // Q_INIT_RESOURCE has to be called outside any namespace, so it sits in this free function.
    Q_INIT_RESOURCE(pictures);
}

namespace app {

using namespace form;

namespace {

QString hostOf(const char* url) {
    // Only the host part of each URL appears in the text.
    return QUrl(QString::fromUtf8(url)).host();
}

// The policy text, broken by hand into pieces that fit the narrow text area; a
// piece ends with a space where its sentence goes on in the next line.
QStringList policyLines() {
    const QString forum = hostOf(app::links::forumUrl);
    const QString secondForum = hostOf(app::links::secondForumUrl);
    const QString infoSite = QString::fromUtf8(app::links::infoSiteHost);
    const QString author = QString::fromUtf8(app::links::authorHandle);
    // Each element is one line of text. An empty QString gives a blank line, which separates the
    // introduction from the numbered conditions.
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

widgets::LinkImage* linkImage(QWidget* parent, const char* name, int x, int y, int width,
                              int height, const char* picture, const QString& hint) {
    auto* image = place(new widgets::LinkImage(parent), name, x, y, width, height);
    // The path is a resource path, which resolves once initPictures has run.
    image->setPixmap(QPixmap(QString::fromLatin1(picture)));
    image->setToolTip(hint);
    return image;
}

} // namespace

InfoPanel::InfoPanel(QWidget* client, QWidget* pageControl, platform::Dialogs& dialogs)
    : QObject(client), dialogs_(dialogs) {
    // Must run before the linkImage calls below load their pixmaps.
    initPictures();

    policyCaption_ =
        label(client, "Label10", QStringLiteral("Politica de distribución y uso"), 856, 24);
    policy_ = fixedText(client, "Memo13", 856, 40, 193, 241, policyLines());
    policy_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The lines are broken by hand, so no horizontal bar is needed.
    policy_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The Button colour is copied into Base for the active, inactive and disabled groups, so the
    // text area looks like a button face in every state.
    QPalette buttonFace = policy_->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        buttonFace.setColor(group, QPalette::Base, buttonFace.color(group, QPalette::Button));
    policy_->setPalette(buttonFace);

    const QString infoSite = QString::fromUtf8(links::infoSiteHost);
    author_ = linkImage(client, "Image5", 864, 298, 149, 50, ":/pictures/author.png",
                        QString::fromUtf8(links::authorName));
    community_ = linkImage(client, "Image11", 864, 356, 120, 40, ":/pictures/community.png",
                           QStringLiteral("Si te sirvio este programa, has una donación"));
    site_ = linkImage(client, "Image12", 864, 397, 121, 36, ":/pictures/site.png", infoSite);
    // Only this picture is scaled to its box.
    site_->setScaledContents(true); // the logo is drawn larger than its box
    donate_ = linkImage(client, "Image1", 912, 445, 91, 91, ":/pictures/donate.png", infoSite);

    // Each picture opens its own page; the desktop opens it, nothing waits or reports.
    const std::pair<widgets::LinkImage*, const char*> targets[] = {
        {author_, links::authorProfileUrl},  // Image5Click
        {community_, links::secondForumUrl}, // Image11Click
        {site_, links::forumUrl},            // Image3Click
        {donate_, links::donationUrl},       // Image1Click
    };
    // Each click calls openUrl with the URL paired above. dialogs_ is held by reference, so the
    // Dialogs object must outlive the panel.
    for (const auto& [image, url] : targets)
        connect(image, &widgets::LinkImage::clicked, this,
                [this, url = url] { dialogs_.openUrl(url); });

    // The policy text follows the page control in the window's Tab order; the pictures are not in
    // the chain.
    tabOrder({pageControl, policy_});
}

} // namespace app
