#pragma once
// Checks a sorted result of ours against a peer's sorted output of the same
// input. Peers order lines that our collator finds equal ('Casa', 'casa') by a
// tie-break of their own, so orders are compared on collation keys: the same
// lines, the same key at every position, and the same lines within each run
// of equal keys. Prints the counts; 0 when both agree, 1 when they do not.
// It also counts where the peer leaves our order once ASCII punctuation is
// skipped, as glibc does at its first level: 0 there means the orders differ
// only in how punctuation weighs.

#include <string>

namespace bench {

// mode 0: keys of the lines; otherwise keys of the lines reversed by character.
int checkOrder(int mode, const std::string& oursPath, const std::string& peerPath);

} // namespace bench
