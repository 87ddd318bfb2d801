#include "Unit1.h"

#include "AffixPage.h"
#include "ChangeLogPage.h"
#include "ComparePage.h"
#include "ErrorDisplay.h"
#include "InfoPanel.h"
#include "SortPage.h"
#include "TreePage.h"
#include "platform/FileSystem.h"
#include "platform/LocaleName.h"
#include "widgets/EnterClicksButtons.h"
#include "widgets/QtDialogs.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int windowWidth = 1062; // outer size, frame included
constexpr int windowHeight = 572;
// The extent of the controls; the window scrolls when its client area is smaller.
constexpr int contentWidth = 1054;
constexpr int contentHeight = 542;

// Asked on close when the session file could not be written.
constexpr const char* closeWithoutSessionQuestion =
    "No se pudo guardar la plantilla del árbol. ¿Cerrar sin guardarla?";

} // namespace

QFont app::windowFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStretch(QFont::Condensed);
    font.setPixelSize(11);
    return font;
}

TForm1::TForm1(platform::Dialogs* dialogs, std::string startDirectory)
    : ownDialogs_(dialogs ? nullptr : std::make_unique<widgets::QtDialogs>(this, "Tarnel")),
      dialogs_(dialogs ? *dialogs : *ownDialogs_),
      openDialog_(dialogs_, platform::FileDialogKind::Open),
      saveDialog_(dialogs_, platform::FileDialogKind::Save),
      collator_(platform::localeFromEnvironment()), context_{dialogs_,  openDialog_, saveDialog_,
                                                             collator_, this,        {}} {
    buildWindow(startDirectory.empty() ? platform::currentDirectory() : std::move(startDirectory));
    context_.run([this] { FormCreate(); });
}

void TForm1::openLists(const std::vector<std::string>& paths) {
    pages_->setCurrentWidget(comparePage_);
    comparePage_->openLists(paths);
}

TForm1::~TForm1() = default;

void TForm1::buildWindow(const std::string& startDirectory) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarnel v1.3"));
    setFont(app::windowFont());
    resize(windowWidth, windowHeight);

    clientArea_ = new QScrollArea(this);
    clientArea_->setObjectName(QStringLiteral("clientArea"));
    clientArea_->setFrameShape(QFrame::NoFrame);
    clientArea_->setWidgetResizable(true);
    // Only scrolls: Tab goes from the last control of a page straight back to
    // the page control.
    clientArea_->setFocusPolicy(Qt::NoFocus);
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("client"));
    client->setMinimumSize(contentWidth, contentHeight);
    clientArea_->setWidget(client);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(clientArea_);

    pages_ = new QTabWidget(client);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->setGeometry(8, 8, 841, 529);
    comparePage_ = new app::ComparePage(context_);
    sortPage_ = new app::SortPage(context_);
    affixPage_ = new app::AffixPage(context_);
    treePage_ = new app::TreePage(context_, startDirectory);
    changeLogPage_ = new app::ChangeLogPage;
    pages_->addTab(comparePage_, QStringLiteral("Compara listas"));
    pages_->addTab(sortPage_, QStringLiteral("Ordena lista"));
    pages_->addTab(affixPage_, QStringLiteral("agregar texto antes y despues"));
    pages_->addTab(treePage_, QStringLiteral("Crear árbol de directorios"));
    pages_->addTab(changeLogPage_, QStringLiteral("Log de cambios"));
    infoPanel_ = new app::InfoPanel(client, pages_, dialogs_); // Memo13 follows the pages
    pages_->setCurrentWidget(treePage_);
    pages_->setFocus(); // the first control of the tab order has the focus at start
    widgets::enterClicksButtons(*this);
}

void TForm1::FormCreate() {
    treePage_->loadSession();
}

void TForm1::FormClose() {
    treePage_->saveSession();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // After a failed save of the session the user chooses: close without it, or
    // keep the window open and try again at the next close. Where the session
    // can never be written, the window could not be closed otherwise.
    if (context_.run([this] { FormClose(); }) || dialogs_.ask(closeWithoutSessionQuestion))
        event->accept();
    else
        event->ignore();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        placeCentred();
    }
}

void TForm1::placeCentred() {
    // Centred on the whole virtual desktop, truncated, never above or left of it.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const int left = std::max(0, (desktop.width() - windowWidth) / 2);
    const int top = std::max(0, (desktop.height() - windowHeight) / 2);
    // The outer size includes the frame; the client area is what is left of it.
    const QSize frame = frameGeometry().size() - geometry().size();
    if (isVisible() && frame != QSize(0, 0))
        resize(windowWidth - frame.width(), windowHeight - frame.height());
    move(desktop.x() + left, desktop.y() + top);
}
