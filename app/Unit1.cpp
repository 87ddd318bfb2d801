#include "Unit1.h"

#include "ErrorDisplay.h"
#include "lists/ListFile.h"
#include "platform/FileSystem.h"
#include "platform/QtDialogs.h"
#include "platform/TextArea.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

TForm1* Form1 = nullptr;

namespace {

constexpr int windowWidth = 1062; // outer size, frame included
constexpr int windowHeight = 572;
// The extent of the controls; the window scrolls when its client area is smaller.
constexpr int contentWidth = 1054;
constexpr int contentHeight = 542;

} // namespace

TForm1::TForm1(platform::Dialogs* dialogs, std::string startDirectory)
    : ownDialogs_(dialogs ? nullptr : std::make_unique<platform::QtDialogs>(this, "Tarnel")),
      dialogs_(dialogs ? *dialogs : *ownDialogs_),
      OpenDialog1(dialogs_, platform::FileDialogKind::Open),
      SaveDialog1(dialogs_, platform::FileDialogKind::Save),
      startDirectory_(startDirectory.empty() ? platform::currentDirectory()
                                             : std::move(startDirectory)),
      collator_(platform::Collator::localeFromEnvironment()) {
    buildWindow();
    handle([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::buildWindow() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarnel v1.3"));
    // A narrow 8-point sans serif, so that every caption fits its control.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStretch(QFont::Condensed);
    font.setPixelSize(11);
    setFont(font);
    resize(windowWidth, windowHeight);

    clientArea = new QScrollArea(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setFrameShape(QFrame::NoFrame);
    clientArea->setWidgetResizable(true);
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("client"));
    client->setMinimumSize(contentWidth, contentHeight);
    clientArea->setWidget(client);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(clientArea);

    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 8, 841, 529);
    auto addPage = [this](const char* name, const QString& caption) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        PageControl1->addTab(page, caption);
        return page;
    };
    TabSheet1 = addPage("TabSheet1", QStringLiteral("Compara listas"));
    TabSheet2 = addPage("TabSheet2", QStringLiteral("Ordena lista"));
    TabSheet4 = addPage("TabSheet4", QStringLiteral("agregar texto antes y despues"));
    TabSheet3 = addPage("TabSheet3", QStringLiteral("Crear árbol de directorios"));
    TabSheet5 = addPage("TabSheet5", QStringLiteral("Log de cambios"));

    buildCompareTab();
    buildSortTab();
    buildAffixTab();
    buildTreeTab();
    buildChangeLogTab();
    buildInfoPanel(); // places Memo13 second in the window's tab order
    PageControl1->setCurrentWidget(TabSheet3);
}

bool TForm1::handle(const std::function<void()>& handler) {
    return app::runHandler(dialogs_, handler);
}

void TForm1::openInto(QPlainTextEdit& memo) {
    handle([&] {
        if (!OpenDialog1.Execute())
            return;
        const lists::ListFileText file = lists::readListFile(OpenDialog1.FileName);
        platform::writeText(memo, file.text);
        lineBreaks_[&memo] = file.lineBreak;
    });
}

void TForm1::saveFrom(const QPlainTextEdit& memo) {
    handle([&] {
        if (!SaveDialog1.Execute())
            return;
        lists::writeListFile(SaveDialog1.FileName, platform::readText(memo), lineBreakOf(memo));
    });
}

lists::LineBreak TForm1::lineBreakOf(const QPlainTextEdit& memo) const {
    const auto known = lineBreaks_.find(&memo);
    return known == lineBreaks_.end() ? lists::LineBreak::Lf : known->second;
}

void TForm1::writeResult(QPlainTextEdit& result, const std::string& text,
                         const QPlainTextEdit& first) {
    platform::writeText(result, text);
    lineBreaks_[&result] = lineBreakOf(first);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A failed save of the session keeps the window open; the next close tries again.
    if (handle([this] { FormClose(); }))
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
