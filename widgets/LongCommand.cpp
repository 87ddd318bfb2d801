/*
 * Runs a command's work on a std::thread while a local QEventLoop keeps the window painted, and
 * returns only after the worker has joined. InputHold is an application-wide event filter: it
 * swallows input to everything but the progress dialog and turns a close of the window into a
 * cancel. A QTimer tick shows the ProgressBox after progressDelayMs and copies the work's fraction
 * into it. The worker quits the loop through a queued call, and its exception is carried back and
 * rethrown on the calling thread.
 */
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
        // Objects that are not widgets, and anything inside the progress dialog, pass untouched,
        // so Cancelar and its keys still work.
        if (!widget || (box_ && (widget == box_ || box_->isAncestorOf(widget))))
            return false;
        switch (event->type()) {
        case QEvent::Close:
            if (widget == window_) {
                progress_.cancel();
                // Ignoring the close keeps the window open until the work has ended.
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
    // A QPointer, so a deleted dialog reads as null and stops being exempt.
    QPointer<QWidget> box_;
};

} // namespace

LongCommand::LongCommand(QWidget* window, QString label, QElapsedTimer started,
                         std::function<void()> pace)
    : window_(window), started_(started), pace_(std::move(pace)),
      box_(window, std::move(label), QStringLiteral("commandProgress")) {}

bool LongCommand::run(const std::function<void(platform::Progress&)>& work, double until) {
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
        // Queued, so quit runs on the loop's thread; if the worker ends before exec starts, the
        // call waits and quits the loop once it runs.
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    // Nothing leaves this function before the worker has ended: it uses the
    // caller's data and this frame's.
    const auto join = qScopeGuard([&] {
        if (worker.joinable()) {
            progress.cancel();
            worker.join();
        }
    });

    box_.beginPhase(until);
    QMetaObject::Connection cancel;
    // The box outlives this call; disconnecting on exit keeps a later click on it from reaching
    // this frame's progress.
    const auto disconnect = qScopeGuard([&] { QObject::disconnect(cancel); });
    const auto allow = [&] {
        if (QProgressDialog* dialog = box_.dialog()) {
            cancel = QObject::connect(dialog, &QProgressDialog::canceled,
                                      [&progress] { progress.cancel(); });
            hold.allow(dialog);
        }
    };
    if (box_.shown()) // shown by an earlier phase of the command
        allow();
    QElapsedTimer clock = started_;
    if (!clock.isValid())
        clock.start();
    QTimer tick;
    tick.setInterval(tickMs);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // Once the work is cancelled the box is not brought up, so a close of the window does not
        // show it.
        if (!box_.shown() && clock.elapsed() >= progressDelayMs && !progress.cancelled()) {
            box_.show();
            allow();
        }
        if (box_.shown())
            box_.setFraction(progress.fraction());
    });
    tick.start();
    loop.exec();
    tick.stop();
    // The worker has already asked the loop to quit; joining here comes before reading error and
    // cancelled, which it wrote.
    worker.join();
    if (error)
        std::rethrow_exception(error);
    // A cancel counts even when work returned normally after progress was cancelled.
    return !cancelled && !progress.cancelled();
}

} // namespace widgets
