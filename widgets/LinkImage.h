#pragma once
// An image that works as a link: a picture, a pointing-hand cursor, and a click
// when the left button is pressed and released on it.

#include <QLabel>

namespace widgets {

class LinkImage : public QLabel {
    Q_OBJECT

  public:
    explicit LinkImage(QWidget* parent = nullptr);

  signals:
    // The left button went down on the image and came up inside it.
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

} // namespace widgets
