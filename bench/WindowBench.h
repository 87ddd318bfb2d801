#pragma once
// Whole commands through the window: TForm1 on the offscreen platform, the
// input areas filled, the button clicked, the result area read back.

#include <string>
#include <vector>

namespace bench {

// args: "compare <action> <list1> <list2> <out>", "sort <mode> <list> <out>"
// or "affix <prefix> <suffix> <list> <out>". Prints the time of the click and of
// its parts (read widgets, compute, fill widget) done one by one on the same
// form; writes the result area's lines to out.
int windowBench(const std::vector<std::string>& args);

} // namespace bench
