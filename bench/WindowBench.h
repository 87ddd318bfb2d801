#pragma once
// Whole commands through the window: TForm1 on the offscreen platform, the
// input lists opened through their pages' "Abrir" buttons, the command's button
// clicked, the result area read back; every step includes the paint it queued.

#include <string>
#include <vector>

namespace bench {

// args: "compare <action> <list1> <list2> <out>", "sort <mode> <list> <out>" or
// "affix <prefix> <suffix> <list> <out>": prints the time of each open and of
// the click, the peak resident size with the lists and the result open against
// their bytes, and the parts (read widgets, compute, fill widget; read the
// file, fill) done one by one on the same form; writes the result area's lines
// to out. "open-large <file>": opens a large file into the first list and
// prints the longest time the window went without a repaint. "session <folder>":
// the start-up with that folder's session file, built and shown.
int windowBench(const std::vector<std::string>& args);

} // namespace bench
