#pragma once
// The "Herramientas" entries of a list area's context menu: each tool acts on
// that area's list in place.

#include "lists/ListTools.h"

#include <functional>

class QMenu;

namespace app {

void addListToolsMenu(QMenu& menu, const std::function<void(lists::ListTool)>& apply);

} // namespace app
