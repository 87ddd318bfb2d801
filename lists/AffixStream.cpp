#include "AffixStream.h"

#include "ListFile.h"

#include <cstring>

namespace lists {
namespace {

// The next CR or LF of a block, found with memchr: most lists have no lone
// CR, so the next CR is looked for again only once the walk has passed it.
class Breaks {
  public:
    explicit Breaks(const char* end) : end_(end), cr_(nullptr) {}
    const char* next(const char* from) {
        if (!cr_ || cr_ < from)
            cr_ = find(from, '\r');
        const char* lf = find(from, '\n');
        return cr_ < lf ? cr_ : lf;
    }

  private:
    const char* find(const char* from, char c) const {
        const void* at = std::memchr(from, c, static_cast<size_t>(end_ - from));
        return at ? static_cast<const char*>(at) : end_;
    }
    const char* end_;
    const char* cr_; // the next CR at or after the last search, or end_; null before one
};

} // namespace

AffixStream::AffixStream(std::string_view prefix, std::string_view suffix, std::string shownPath)
    : prefix_(prefix), suffix_(suffix), shownPath_(std::move(shownPath)) {}

void AffixStream::emit(std::string_view line, std::string& out) const {
    out.append(prefix_).append(line).append(suffix_).append(lineBreakBytes(*break_));
}

void AffixStream::feed(std::string_view bytes, std::string& out) {
    if (start_.size() < 2)
        start_.append(bytes.substr(0, 2 - start_.size()));
    refuseNul(bytes, start_, shownPath_);
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    if (p == end)
        return;
    // A CR that ended the previous block: an LF now makes it CR LF.
    if (afterCr_) {
        afterCr_ = false;
        const bool crlf = *p == '\n';
        if (crlf)
            ++p;
        if (firstCrPending_) {
            firstCrPending_ = false;
            break_ = crlf ? LineBreak::CrLf : LineBreak::Lf;
            emit(partial_, out);
            partial_.clear();
        }
    }
    Breaks breaks(end);
    while (p < end) {
        const char* brk = breaks.next(p);
        if (brk == end) {
            partial_.append(p, end);
            lineOpen_ = true;
            return;
        }
        std::string_view line(p, brk - p);
        if (lineOpen_) {
            partial_.append(line);
            line = partial_;
        }
        if (*brk == '\r' && brk + 1 == end) {
            // Whether an LF follows is for the next block to say.
            afterCr_ = true;
            if (!break_) {
                firstCrPending_ = true;
                if (!lineOpen_)
                    partial_.assign(line);
                lineOpen_ = false;
                return;
            }
            emit(line, out);
            partial_.clear();
            lineOpen_ = false;
            return;
        }
        const bool crlf = *brk == '\r' && brk[1] == '\n';
        if (!break_)
            break_ = crlf ? LineBreak::CrLf : LineBreak::Lf;
        emit(line, out);
        if (lineOpen_) {
            partial_.clear();
            lineOpen_ = false;
        }
        p = brk + (crlf ? 2 : 1);
    }
}

void AffixStream::finish(std::string& out) {
    if (firstCrPending_) {
        // A lone CR at the very end: the first break, read as LF.
        firstCrPending_ = false;
        break_ = LineBreak::Lf;
        emit(partial_, out);
    } else if (lineOpen_) {
        emit(partial_, out);
    }
    partial_.clear();
    lineOpen_ = false;
    afterCr_ = false;
}

} // namespace lists
