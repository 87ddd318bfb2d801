#pragma once
// Answers the real modal boxes and dialogs of the code under test, one step at
// a time, while that code waits in exec().

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace testing_support {

// Runs steps one at a time, each on the modal window on top when it comes up
// (a dialog opened by the step before), while the code under test waits in
// exec(). A step returns false while its window has not come up yet.
class ModalScript : public QObject {
  public:
    using Step = std::function<bool(QWidget* modal)>;
    explicit ModalScript(std::deque<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!steps_.empty() && modal && steps_.front()(modal))
                steps_.pop_front();
        });
        timer_.start();
    }
    bool done() const { return steps_.empty(); }

  private:
    std::deque<Step> steps_;
    QTimer timer_;
};

} // namespace testing_support
