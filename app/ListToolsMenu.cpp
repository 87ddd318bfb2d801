/*
 * Adds a separator and a "Herramientas" submenu to a list area's context menu, with one action per
 * list tool in the table's order. Choosing an action calls apply with that entry's tool.
 */
#include "ListToolsMenu.h"

#include <QMenu>

namespace app {

void addListToolsMenu(QMenu& menu, const std::function<void(lists::ListTool)>& apply) {
    using lists::ListTool;
    const std::pair<const char*, ListTool> entries[] = {
        {"Quitar duplicados", ListTool::RemoveDuplicates},
        {"Quitar líneas vacías", ListTool::RemoveBlankLines},
        {"Quitar espacios al principio y al final", ListTool::TrimSpaces},
        {"Mantener solo las repetidas", ListTool::KeepRepeated},
        {"Mantener solo las únicas", ListTool::KeepUnique},
        {"Invertir el orden", ListTool::ReverseOrder},
        {"Ordenar de forma natural", ListTool::NaturalOrder},
        {"Ordenar de forma natural, de mayor a menor", ListTool::NaturalDescending},
        {"Ordenar de mayor a menor", ListTool::Descending},
        {"Ordenar por longitud", ListTool::ByLength},
        {"Ordenar por longitud, de mayor a menor", ListTool::LongestFirst},
    };
    menu.addSeparator();
    QMenu* tools = menu.addMenu(QStringLiteral("Herramientas"));
    tools->setObjectName(QStringLiteral("toolsMenu"));
    // Each action keeps its own copies of apply and of its tool, so it still works after this call
    // has returned.
    for (const auto& [caption, tool] : entries)
        tools->addAction(QString::fromUtf8(caption), [apply, tool = tool] { apply(tool); });
}

} // namespace app
