// The information panel beside the tabs, and the change log tab.

#include "FormBuilder.h"
#include "Unit1.h"

#include <QScrollArea>
#include <QTabWidget>

using namespace app::form;

void TForm1::buildInfoPanel() {
    QWidget* client = clientArea->widget();
    Label10 = label(client, "Label10", QStringLiteral("Politica de distribución y uso"), 856, 24);
    Memo13 = place(new QPlainTextEdit(client), "Memo13", 856, 40, 193, 241);
    Image5 = place(new QLabel(client), "Image5", 864, 298, 149, 50);
    Image11 = place(new QLabel(client), "Image11", 864, 356, 120, 40);
    Image12 = place(new QLabel(client), "Image12", 864, 397, 121, 36);
    Image1 = place(new QLabel(client), "Image1", 912, 445, 91, 91);
    tabOrder({PageControl1, Memo13});
}

void TForm1::buildChangeLogTab() {}

void TForm1::Image5Click() {}
void TForm1::Image11Click() {}
void TForm1::Image3Click() {}
void TForm1::Image1Click() {}
