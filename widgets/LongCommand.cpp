#include "LongCommand.h"

#include "BusyCursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <thread>

namespace widgets {
namespace {

// Holds back the user's input to the window while work reads its areas: the
// work holds views into their texts. The progress box still takes its clicks
// and keys. Closing the window meanwhile cancels the work instead.
class InputHold : public QObject {
  public:
    InputHold(QWidget* window, platform::Progress& progress)
        : window_(window), progress_(progress) {
        qApp->installEventFilter(this);
    }
    ~InputHold() override { qApp->removeEventFilter(this); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    void allow(QWidget* box) { box_ = box; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (box_ && (widget == box_ || box_->isAncestorOf(widget))))
            return false;
        switch (event->type()) {
        case QEvent::Close:
            if (widget == window_) {
                progress_.cancel();
                event->ignore();
                return true;
            }
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }

  private:
    QWidget* window_;
    platform::Progress& progress_;
    QPointer<QWidget> box_;
};

} // namespace

LongCommand::LongCommand(QWidget* window, QString label, QElapsedTimer started)
    : window_(window), label_(std::move(label)), started_(started) {}

bool LongCommand::run(const std::function<void(platform::Progress&)>& work) {
    platform::Progress progress;
    if (pace_)
        progress.setPace(pace_);
    const BusyCursor busy;
    InputHold hold(window_, progress);

    QEventLoop loop;
    std::exception_ptr error;
    bool cancelled = false;
    std::thread worker([&] {
        try {
            work(progress);
        } catch (const platform::Cancelled&) {
            cancelled = true;
        } catch (...) {
            error = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    // Nothing leaves this function before the worker has ended: it uses the
    // caller's data and this frame's.
    const auto join = qScopeGuard([&] {
        if (worker.joinable()) {
            progress.cancel();
            worker.join();
        }
    });

    QPointer<QProgressDialog> box;
    const auto closeBox = qScopeGuard([&] { delete box.data(); });
    QElapsedTimer clock = started_;
    if (!clock.isValid())
        clock.start();
    QTimer tick;
    tick.setInterval(tickMs);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (!box && clock.elapsed() >= progressDelayMs && !progress.cancelled()) {
            constexpr int steps = 1000;
            box = new QProgressDialog(label_, QStringLiteral("Cancelar"), 0, steps, window_);
            box->setObjectName(QStringLiteral("commandProgress"));
            box->setWindowModality(Qt::WindowModal);
            box->setMinimumDuration(0);
            box->setAutoReset(false);
            box->setAutoClose(false);
            QObject::connect(box, &QProgressDialog::canceled, [&progress] { progress.cancel(); });
            hold.allow(box);
            box->show();
        }
        if (box)
            box->setValue(static_cast<int>(progress.fraction() * box->maximum()));
    });
    tick.start();
    loop.exec();
    tick.stop();
    worker.join();
    if (error)
        std::rethrow_exception(error);
    return !cancelled && !progress.cancelled();
}

} // namespace widgets
