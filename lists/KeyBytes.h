#pragma once
// Keys of many lines one after the other in one block that grows as they are
// written, in room that is not zero-filled before the keys are written into it.

#include "platform/HugePages.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace lists {

class KeyBytes {
  public:
    // Room for n more bytes after size(); what is there before stays.
    char* room(size_t n) {
        if (size_ + n > capacity_) {
            const size_t grown = std::max(size_ + n, capacity_ + capacity_ / 2);
            auto moved = std::make_unique_for_overwrite<char[]>(grown);
            platform::adviseHugePages(moved.get(), grown); // keys are read scattered
            if (size_ > 0)
                std::memcpy(moved.get(), bytes_.get(), size_);
            bytes_ = std::move(moved);
            capacity_ = grown;
        }
        return bytes_.get() + size_;
    }
    // Appends bytes.
    void add(const char* bytes, size_t n) {
        if (n > 0)
            std::memcpy(room(n), bytes, n);
        size_ += n;
    }
    // Marks the bytes written at room() up to end as kept.
    void keepUpTo(const char* end) { size_ = static_cast<size_t>(end - bytes_.get()); }
    char* data() { return bytes_.get(); }
    const char* data() const { return bytes_.get(); }
    size_t size() const { return size_; }
    void clear() {
        bytes_.reset();
        size_ = capacity_ = 0;
    }

  private:
    std::unique_ptr<char[]> bytes_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

} // namespace lists
