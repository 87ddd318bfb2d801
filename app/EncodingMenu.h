#pragma once
// The "Codificación" entries of a list area's context menu: the encoding the
// area saves in, checked, to choose another; and "Volver a abrir como..." to
// read the file last opened into the area again in a chosen encoding, for the
// rare file whose encoding was guessed wrong.

#include "lists/ListDocument.h"

#include <functional>

class QMenu;

namespace app {

struct EncodingChoices {
    lists::ListFormat current;
    bool canReopen = false; // a file was opened into the area
    std::function<void(const platform::TextEncoding&)> saveIn;
    std::function<void(platform::Encoding)> reopenAs;
};

void addEncodingMenu(QMenu& menu, const EncodingChoices& choices);

} // namespace app
