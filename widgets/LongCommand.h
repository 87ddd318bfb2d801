#pragma once
// Runs a command's work on another thread while the event loop keeps the
// window painted. The wait cursor shows at once; input to the window waits
// until the work ends; a command that runs long shows a progress box, within a second,
// with "Cancelar". The work must only read what the window holds, and the
// command writes its result once it has ended. The box is the command's own
// and stays until it ends: a fill of its result goes on in the same box.

#include "ProgressBox.h"
#include "platform/Progress.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>

class QWidget;

namespace widgets {

class LongCommand {
  public:
    // How long a command runs before its progress box shows: early enough that
    // the box is up within a second even when a loaded machine delays its tick
    // and its first paint.
    static constexpr int progressDelayMs = 750;
    // How often the box is looked after: shown, moved on.
    static constexpr int tickMs = 50;

    // window: what the box is modal on, and whose input waits. started: when
    // the command began, if before its work (the box's delay counts from
    // there); else the work's start. pace: as setPace.
    LongCommand(QWidget* window, QString label, QElapsedTimer started = {},
                std::function<void()> pace = {});

    // Runs at every advance of the work's progress, on the working thread:
    // tests slow the work down with it.
    void setPace(std::function<void()> pace) { pace_ = std::move(pace); }

    // Runs work off the event loop and returns once it has ended: true when it
    // ran to its end, false when the user cancelled (work then threw
    // platform::Cancelled, or would have). An exception from work passes on.
    // until: the share of the box's bar the work fills, where a phase (a
    // large fill) follows it.
    bool run(const std::function<void(platform::Progress&)>& work, double until = 1);

    // The command's box, for the phases that follow the work.
    ProgressBox& box() { return box_; }

  private:
    QWidget* window_;
    QElapsedTimer started_;
    std::function<void()> pace_;
    ProgressBox box_;
};

} // namespace widgets
