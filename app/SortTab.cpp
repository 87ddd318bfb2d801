// The tab "Ordena lista": one list, a sort mode, the sorted lines.

#include "FormBuilder.h"
#include "Unit1.h"
#include "lists/ListText.h"
#include "lists/Sort.h"
#include "platform/RadioGroup.h"
#include "platform/TextArea.h"

using namespace app::form;

// Lays out TabSheet2 at fixed coordinates, preselects the reversed-text order and connects the
// three buttons; the handlers below reach the widgets through the members set here.
void TForm1::buildSortTab() {
    QWidget* tab = TabSheet2;
    Label4 = label(tab, "Label4", QStringLiteral("Lista 1"), 8, 24);
    Label5 = label(tab, "Label5", QStringLiteral("Resultado"), 272, 24);
    Memo6 = listMemo(tab, "Memo6", 8, 40, 250, 257);
    Memo7 = listMemo(tab, "Memo7", 272, 40, 250, 257);
    RadioGroup2 = place(new platform::RadioGroup(QStringLiteral("Accion"),
                                                 {QStringLiteral("Ordenar izquierda-derecha"),
                                                  QStringLiteral("Ordenar derecha-izquierda")},
                                                 tab),
                        "RadioGroup2", 8, 344, 321, 65);
    // With item 1 preselected, a click on Ordenar with no other choice sorts by reversed text.
    RadioGroup2->setItemIndex(1);
    BitBtn2 = button(tab, "BitBtn2", QStringLiteral("Ordenar"), 344, 352, 75, 25);
    // The form's hidden sorted list (ComboBox1) is no widget here: lists::sortLines is it.
    BitBtn6 = button(tab, "BitBtn6", QStringLiteral("Abrir"), 184, 304, 75, 25);
    BitBtn7 = button(tab, "BitBtn7", QStringLiteral("Guardar"), 448, 304, 75, 25);
    tabOrder({Memo6, Memo7, RadioGroup2, BitBtn2, BitBtn6, BitBtn7});

    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TForm1::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TForm1::BitBtn7Click);
}

// Reads Memo6 whole, splits it into lines, sorts them with the form's collator_ in the chosen
// order, joins them and writes them into Memo7, all inside handle.
void TForm1::BitBtn2Click() {
    handle([this] {
        // Emptied before anything else, so that a failed sort leaves no stale result.
        Memo7->clear();
        // Only item 0 gives the plain text order; item 1, or any other index such as none
        // selected, gives the reversed-text order.
        const auto order =
            RadioGroup2->ItemIndex() == 0 ? lists::SortOrder::Text : lists::SortOrder::ReversedText;
        const std::string text = platform::readText(*Memo6);
        writeResult(
            *Memo7,
            lists::joinLines(lists::sortLines(order, lists::splitLines(text).lines, collator_)),
            *Memo6);
    });
}

// Abrir loads a file into the source list Memo6, while Guardar saves the result Memo7.
void TForm1::BitBtn6Click() {
    openInto(*Memo6);
}
void TForm1::BitBtn7Click() {
    saveFrom(*Memo7);
}
