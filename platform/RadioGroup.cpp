#include "RadioGroup.h"

#include <QRadioButton>

namespace platform {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    for (int i = 0; i < items.size(); ++i)
        buttons_.addButton(new QRadioButton(items[i], this), i);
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

} // namespace platform
