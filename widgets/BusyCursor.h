#pragma once
// The wait cursor over the whole program while a command works, so that a long
// one never looks like a frozen window; the cursor comes back however it ends.

#include <QApplication>

namespace widgets {

class BusyCursor {
  public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace widgets
