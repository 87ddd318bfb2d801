// The tab "agregar texto antes y despues".

#include "FormBuilder.h"
#include "Unit1.h"

void TForm1::buildAffixTab() {}

void TForm1::BitBtn9Click() {}
void TForm1::BitBtn10Click() { openInto(*Memo11); }
void TForm1::BitBtn11Click() { saveFrom(*Memo12); }
