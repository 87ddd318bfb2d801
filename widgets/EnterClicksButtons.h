#pragma once
// Enter and keypad Enter on a focused push button click it, as Space does:
// users of the form expect either key to press the button they are on.

class QWidget;

namespace widgets {

// Makes Enter click every push button under root that exists now.
void enterClicksButtons(QWidget& root);

} // namespace widgets
