#include "TreeView.h"

#include "platform/QtText.h"

#include <QTreeWidget>

namespace widgets {

using platform::toQString;
namespace {

QTreeWidgetItem* makeItem(const tree::PreviewNode& node) {
    auto* item = new QTreeWidgetItem(QStringList{toQString(node.text)});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    for (const tree::PreviewNode& child : node.children)
        item->addChild(makeItem(child));
    return item;
}

} // namespace

void showTree(QTreeWidget& view, const tree::PreviewNode& top) {
    view.clear();
    // Built apart and inserted once, so the view is laid out once.
    view.addTopLevelItem(makeItem(top));
    view.expandAll();
}

} // namespace widgets
