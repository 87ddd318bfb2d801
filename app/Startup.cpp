#include "Startup.h"

#include "ErrorDisplay.h"
#include "Unit1.h"
#include "widgets/IndicatorStyle.h"
#include "widgets/QtDialogs.h"
#include "widgets/Translations.h"

#include <QApplication>
#include <QStyle>

#include <cstdio>
#include <cstdlib>

// Outside any namespace: the resource's initializer is a global function.
static void initIconResource() {
    Q_INIT_RESOURCE(icon);
}

namespace app {

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Every dialog as the inner one shows it; an error is also written to standard
// error, where whoever started the program from a shell sees it after the box.
class EchoErrors : public platform::Dialogs {
  public:
    explicit EchoErrors(platform::Dialogs& inner) : inner_(inner) {}
    std::optional<std::string> chooseFile(platform::FileDialogKind kind,
                                          const std::string& proposedPath) override {
        return inner_.chooseFile(kind, proposedPath);
    }
    bool confirm(const std::string& message) override { return inner_.confirm(message); }
    bool ask(const std::string& question) override { return inner_.ask(question); }
    void showMessage(const std::string& text) override { inner_.showMessage(text); }
    void showError(const std::string& text) override {
        std::fprintf(stderr, "tarnel: %s\n", text.c_str());
        inner_.showError(text);
    }
    void openUrl(const std::string& url) override { inner_.openUrl(url); }

  private:
    platform::Dialogs& inner_;
};

// While the QApplication is made, Qt's fatal message (no platform plugin could
// start: the display named cannot be opened) becomes our one line and exit
// code 1 instead of an abort; its warnings about the display are left unsaid.
void noDisplayHandler(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", noDisplayMessage);
        std::fflush(stderr);
        std::_Exit(1);
    }
}

} // namespace

bool displayNamed() {
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

QIcon applicationIcon() {
    initIconResource();
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
    return icon;
}

int runWindow(platform::Dialogs& dialogs, const std::function<std::unique_ptr<QWidget>()>& build) {
    QApplication::setWindowIcon(applicationIcon());
    EchoErrors echoing(dialogs);
    std::unique_ptr<QWidget> window;
    if (!runHandler(echoing, [&] { window = build(); }) || !window)
        return 1;
    window->show();
    return QApplication::exec();
}

int runApplication(int argc, char* argv[], const std::function<std::unique_ptr<QWidget>()>& build) {
    if (!displayNamed()) {
        std::fprintf(stderr, "%s\n", noDisplayMessage);
        return 1;
    }
    const QtMessageHandler previous = qInstallMessageHandler(noDisplayHandler);
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);
    QApplication::setApplicationName(QStringLiteral("Tarnel"));
    QApplication::setFont(windowFont());
    QApplication::setStyle(new widgets::IndicatorStyle(QApplication::style()->name()));
    const widgets::Translations translations;
    widgets::QtDialogs startupDialogs(nullptr, "Tarnel");
    return runWindow(startupDialogs, build);
}

} // namespace app
