#include "SortKeys.h"

#include "platform/Collator.h"

#include <algorithm>
#include <exception>
#include <thread>

namespace lists {
namespace {

// Below this many lines a second thread costs more than it saves.
constexpr size_t linesPerThread = 20000;

size_t threadCount(size_t lines) {
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<size_t>(lines / linesPerThread, 1, cores);
}

} // namespace

SortKeys::SortKeys(const std::vector<std::string>& lines, const platform::Collator& collator)
    : size_(lines.size()) {
    const size_t threads = threadCount(lines.size());
    chunkSize_ = std::max<size_t>(1, (lines.size() + threads - 1) / threads);
    chunks_.resize((lines.size() + chunkSize_ - 1) / chunkSize_);

    auto fill = [&](size_t chunkIndex, const platform::Collator& coll) {
        Chunk& chunk = chunks_[chunkIndex];
        const size_t first = chunkIndex * chunkSize_;
        const size_t last = std::min(lines.size(), first + chunkSize_);
        chunk.ends.reserve(last - first);
        chunk.bytes.reserve((last - first) * 24);
        for (size_t i = first; i < last; ++i) {
            coll.appendSortKey(lines[i], chunk.bytes);
            chunk.ends.push_back(chunk.bytes.size());
        }
    };

    // An error in a worker (memory exhausted) is carried back to this thread,
    // so that it reaches the error display instead of ending the program.
    std::vector<std::exception_ptr> errors(chunks_.size());
    std::vector<std::thread> workers;
    for (size_t c = 1; c < chunks_.size(); ++c)
        workers.emplace_back([&, c] {
            try {
                const platform::Collator own(collator); // ICU collators are not shared across threads
                fill(c, own);
            } catch (...) {
                errors[c] = std::current_exception();
            }
        });
    try {
        if (!chunks_.empty())
            fill(0, collator);
    } catch (...) {
        errors[0] = std::current_exception();
    }
    for (auto& w : workers)
        w.join();
    for (const auto& error : errors)
        if (error)
            std::rethrow_exception(error);
}

} // namespace lists
