// The tab "agregar texto antes y despues": a prefix and a suffix for every line.

#include "FormBuilder.h"
#include "Unit1.h"
#include "lists/Affix.h"
#include "platform/TextArea.h"
#include "platform/TextCodec.h"

#include <limits>

using namespace app::form;

void TForm1::buildAffixTab() {
    QWidget* tab = TabSheet4;
    GroupBox2 = groupBox(tab, "GroupBox2", QStringLiteral("prefijos y postfijos"), 8, 16, 337, 81);
    Label8 =
        label(GroupBox2, "Label8", QStringLiteral("Agregar este texto antes de cada linea"), 8, 32);
    Edit4 = edit(GroupBox2, "Edit4", QString(), 200, 28, 121, 21);
    Label9 = label(GroupBox2, "Label9",
                   QStringLiteral("Agregar este texto  al final de cada linea"), 8, 52);
    Edit5 = edit(GroupBox2, "Edit5", QString(), 200, 48, 121, 21);
    // The fields have no length limit of their own (a line edit's default is 32767).
    Edit4->setMaxLength(std::numeric_limits<int>::max());
    Edit5->setMaxLength(std::numeric_limits<int>::max());
    BitBtn9 = button(tab, "BitBtn9", QStringLiteral("Procesar"), 256, 104, 75, 25);
    Label11 = label(tab, "Label11", QStringLiteral("Lista"), 8, 136);
    Label12 = label(tab, "Label12", QStringLiteral("Resultado"), 272, 136);
    Memo11 = listMemo(tab, "Memo11", 8, 152, 250, 257);
    Memo12 = listMemo(tab, "Memo12", 272, 152, 250, 257);
    BitBtn10 = button(tab, "BitBtn10", QStringLiteral("Abrir"), 184, 416, 75, 25);
    BitBtn11 = button(tab, "BitBtn11", QStringLiteral("Guardar"), 448, 416, 75, 25);
    // The group box takes no focus: Tab reaches it as its fields, in their order.
    tabOrder({Memo11, BitBtn9, Memo12, Edit4, Edit5, BitBtn10, BitBtn11});

    connect(BitBtn9, &QPushButton::clicked, this, &TForm1::BitBtn9Click);
    connect(BitBtn10, &QPushButton::clicked, this, &TForm1::BitBtn10Click);
    connect(BitBtn11, &QPushButton::clicked, this, &TForm1::BitBtn11Click);
}

void TForm1::BitBtn9Click() {
    handle([this] {
        const std::string prefix = platform::fromQString(Edit4->text());
        const std::string suffix = platform::fromQString(Edit5->text());
        const std::string input = platform::readText(*Memo11);
        Memo12->clear(); // a run that fails from here on leaves no stale result
        writeResult(*Memo12, lists::addAffixes(prefix, suffix, lists::splitLines(input).lines),
                    *Memo11);
    });
}

void TForm1::BitBtn10Click() {
    openInto(*Memo11);
}
void TForm1::BitBtn11Click() {
    saveFrom(*Memo12);
}
