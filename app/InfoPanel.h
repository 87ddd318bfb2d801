#pragma once
// The information panel beside the tabs: the distribution and use policy and
// four pictures that open the author's, the forums' and the donation pages.
// Its controls stand on the window's client area at the form's places.

#include <QObject>

class QLabel;
class QPlainTextEdit;
class QWidget;
namespace platform {
class Dialogs;
}
namespace widgets {
class LinkImage;
}

namespace app {

class InfoPanel : public QObject {
    Q_OBJECT
  public:
    // client: where the controls stand; pageControl: the control before the
    // panel in the window's tab order.
    InfoPanel(QWidget* client, QWidget* pageControl, platform::Dialogs& dialogs);

  private:
    platform::Dialogs& dialogs_;
    QLabel* policyCaption_;         // Label10
    QPlainTextEdit* policy_;        // Memo13
    widgets::LinkImage* author_;    // Image5
    widgets::LinkImage* community_; // Image11
    widgets::LinkImage* site_;      // Image12 (its click handler is the form's Image3Click)
    widgets::LinkImage* donate_;    // Image1
};

} // namespace app
