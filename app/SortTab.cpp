// The tab "Ordena lista".

#include "FormBuilder.h"
#include "Unit1.h"

void TForm1::buildSortTab() {}

void TForm1::BitBtn2Click() {}
void TForm1::BitBtn6Click() { openInto(*Memo6); }
void TForm1::BitBtn7Click() { saveFrom(*Memo7); }
