#pragma once
// The desktop's style, with the ring of a radio button and the frame of a
// check box standing out from a dark window as they do from a light one. The
// style Qt falls back to draws them a shade darker than the window: on a dark
// one, nearly black on black.

#include <QProxyStyle>

namespace widgets {

class IndicatorStyle : public QProxyStyle {
    Q_OBJECT
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace widgets
