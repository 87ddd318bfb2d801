#pragma once
// Window benchmarks beyond one command on its page: each takes the shown form
// and prints one line of figures; a non-zero return tells what went wrong on
// standard error.

#include "WindowSupport.h"

#include <string>
#include <vector>

namespace bench {

// "tools <list>": the list opened into list 1, then every entry of its
// "Herramientas" menu picked as a user picks it, each timed from the pick to
// the repaint of its result, and undone.
int toolsBench(QWidget& form, BenchDialogs& dialogs, const std::string& path);

// "typing <list1> <list2>": a key into list 1 right after its open, before
// anything reads it; then keys all over it (a letter and Enter at nine
// places), its line count shown under it; then the same in the result of the
// union of both lists, whose count says how many came from each.
int typingBench(QWidget& form, BenchDialogs& dialogs, const std::string& list1,
                const std::string& list2);

// "long <list1> <list2>": the window's long commands on large lists: for each,
// the time from the click to the progress box, the longest time the window
// went without a paint while it ran (repaints asked for every 20 ms, as a
// desktop asks for them when it exposes the window), and the time from the click on "Cancelar" to
// the command's end; every area must then hold what it held before.
int longBench(QWidget& form, BenchDialogs& dialogs, const std::string& list1,
              const std::string& list2, double cancelAfterSeconds);

} // namespace bench
