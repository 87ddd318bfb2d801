// The tab "Crear árbol de directorios" and the session file that keeps its template.

#include "FormBuilder.h"
#include "Unit1.h"

void TForm1::buildTreeTab() {}

void TForm1::BitBtn12Click() {}
void TForm1::BitBtn8Click() {}
void TForm1::FormCreate() {}
void TForm1::FormClose() {}
