#include "IndicatorStyle.h"

#include <QStyleOptionButton>

namespace widgets {

void IndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    const bool indicator = element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox;
    if (!indicator || !option || option->palette.color(QPalette::Window).lightness() >= 128) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The outline is drawn a shade darker than the window colour: from the
    // text's colour instead, it is a light ring on the dark window.
    QStyleOptionButton button;
    if (const auto* given = qstyleoption_cast<const QStyleOptionButton*>(option))
        button = *given;
    else
        static_cast<QStyleOption&>(button) = *option;
    button.palette.setColor(QPalette::Window, option->palette.color(QPalette::WindowText));
    QProxyStyle::drawPrimitive(element, &button, painter, widget);
}

} // namespace widgets
