// The tab "Compara listas": two lists, an action, the lines it keeps.

#include "FormBuilder.h"
#include "Unit1.h"
#include "lists/Compare.h"
#include "lists/ListText.h"
#include "platform/RadioGroup.h"
#include "platform/TextArea.h"

using namespace app::form;

// Builds the same tab as TForm1 members on TabSheet1. The four items are written out here, and
// BitBtn1Click casts the selected index straight to CompareAction. Their order must therefore
// match the first four values of that enum.
void TForm1::buildCompareTab() {
    QWidget* tab = TabSheet1;
    Label1 = label(tab, "Label1", QStringLiteral("Lista 1"), 8, 24);
    Label2 = label(tab, "Label2", QStringLiteral("Lista 2"), 264, 24);
    Label3 = label(tab, "Label3", QStringLiteral("Resultado"), 560, 24);
    Memo1 = listMemo(tab, "Memo1", 8, 40, 250, 257);
    Memo2 = listMemo(tab, "Memo2", 264, 40, 250, 257);
    Memo3 = listMemo(tab, "Memo3", 560, 40, 250, 257);
    RadioGroup1 =
        place(new platform::RadioGroup(
                  QStringLiteral("Accion"),
                  {QStringLiteral("Extraer palabras de la lista 1 que no esten en la lista 2"),
                   QStringLiteral("Extraer palabras de la lista 2 que no esten en la lista 1"),
                   QStringLiteral("Extraer palabras que esten en ambas listas"),
                   QStringLiteral("Extraer palabras que esten solo en alguna de las dos listas")},
                  tab),
              "RadioGroup1", 8, 344, 321, 89);
    // The second item starts selected.
    RadioGroup1->setItemIndex(1);
    BitBtn1 = button(tab, "BitBtn1", QStringLiteral("Extraer"), 344, 352, 75, 25);
    BitBtn3 = button(tab, "BitBtn3", QStringLiteral("Abrir"), 184, 304, 75, 25);
    BitBtn4 = button(tab, "BitBtn4", QStringLiteral("Abrir"), 440, 304, 75, 25);
    BitBtn5 = button(tab, "BitBtn5", QStringLiteral("Guardar"), 736, 304, 75, 25);
    // The memos come first in the Tab order, then the action group and the buttons.
    tabOrder({Memo1, Memo2, Memo3, RadioGroup1, BitBtn1, BitBtn3, BitBtn4, BitBtn5});

    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm1::BitBtn5Click);
}

void TForm1::BitBtn1Click() {
    handle([this] {
        const int index = RadioGroup1->ItemIndex();
        // Only items 0 to 3 are handled. -1 (no selection) returns and leaves Memo3 as it was.
        if (index < 0 || index > 3)
            return;
        // Both texts stay in locals for the whole call. Any views that splitLines and compareLists
        // take into them therefore stay valid until joinLines has built the result.
        const std::string text1 = platform::readText(*Memo1);
        const std::string text2 = platform::readText(*Memo2);
        writeResult(*Memo3,
                    lists::joinLines(lists::compareLists(
                        static_cast<lists::CompareAction>(index), lists::splitLines(text1).lines,
                        lists::splitLines(text2).lines, collator_)),
                    *Memo1);
    });
}

// Each "Abrir" opens into the memo above it (BitBtn3 into Memo1, BitBtn4 into Memo2), and
// "Guardar" saves Memo3.
void TForm1::BitBtn3Click() {
    openInto(*Memo1);
}
void TForm1::BitBtn4Click() {
    openInto(*Memo2);
}
void TForm1::BitBtn5Click() {
    saveFrom(*Memo3);
}
