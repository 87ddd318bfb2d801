// Tarnel: start-up. The window is built (and the session read) before it shows.

#include "ErrorDisplay.h"
#include "Unit1.h"
#include "widgets/QtDialogs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnel"));
    QApplication::setFont(app::windowFont());
    widgets::QtDialogs startupDialogs(nullptr, "Tarnel");
    app::runHandler(startupDialogs, [] {
        TForm1 form;
        form.show();
        QApplication::exec();
    });
    return 0;
}
