#include "RadioGroup.h"

#include <QEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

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
    layOutItems();
}

void RadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    // The caption's height, and so the room below it, follows the font and style.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        layOutItems();
}

void RadioGroup::layOutItems() {
    // The items share the room inside the frame, below its caption, evenly, in
    // one column: where the style puts that room, no item sits on the frame.
    const auto buttons = buttons_.buttons();
    if (buttons.isEmpty())
        return;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect inside =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const int rowHeight = inside.height() / static_cast<int>(buttons.size());
    for (auto* b : buttons)
        b->setGeometry(inside.x() + 6, inside.y() + buttons_.id(b) * rowHeight, inside.width() - 8,
                       rowHeight);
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
