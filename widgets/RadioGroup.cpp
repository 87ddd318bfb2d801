#include "RadioGroup.h"

#include <QRadioButton>

#include <algorithm>

namespace widgets {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    for (int i = 0; i < items.size(); ++i)
        buttons_.addButton(new QRadioButton(items[i], this), i);
    // Tab enters the group at its selected item, as in a radio group of a form;
    // the arrow keys move between the items.
    connect(&buttons_, &QButtonGroup::idToggled, this, [this] { updateTabStop(); });
    updateTabStop();
    // Items are named after the group, so tests and tools can find them.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
        for (auto* b : buttons_.buttons())
            b->setObjectName(name + QStringLiteral("_item") + QString::number(buttons_.id(b)));
    });
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    // The items share the box's height below the caption evenly, in one column.
    constexpr int top = 17; // below the caption and the frame line
    const auto buttons = buttons_.buttons();
    if (buttons.isEmpty())
        return;
    const int rowHeight = (height() - top - 4) / static_cast<int>(buttons.size());
    for (auto* b : buttons)
        b->setGeometry(8, top + buttons_.id(b) * rowHeight, width() - 12, rowHeight);
}

void RadioGroup::updateTabStop() {
    const int stop = std::max(0, ItemIndex());
    for (auto* b : buttons_.buttons())
        b->setFocusPolicy(buttons_.id(b) == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::setItemIndex(int index) {
    if (auto* button = buttons_.button(index)) {
        button->setChecked(true);
        return;
    }
    buttons_.setExclusive(false);
    for (auto* b : buttons_.buttons())
        b->setChecked(false);
    buttons_.setExclusive(true);
}

} // namespace widgets
