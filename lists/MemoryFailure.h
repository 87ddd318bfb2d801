#pragma once
// A command that runs out of memory says what it could not do and how big the
// lists were, rather than only that memory ran out.

#include "platform/Failure.h"

#include <algorithm>
#include <initializer_list>
#include <new>
#include <span>
#include <string>
#include <string_view>

namespace lists {

// "10,000,000": a count with its thousands marked; the window marks them with
// "." ("10.000.000"), as Spanish writes them.
std::string groupedCount(size_t count, char separator = ',');

// The failure for a task ("sort", "compare") on texts of lines that ran out of
// memory: "Not enough memory to sort 10,000,000 lines (350 MB)".
platform::Failure notEnoughMemoryFor(std::string_view task,
                                     std::span<const std::string_view> texts);
inline platform::Failure notEnoughMemoryFor(std::string_view task,
                                            std::initializer_list<std::string_view> texts) {
    return notEnoughMemoryFor(task, std::span(texts.begin(), texts.size()));
}

// Runs work; a std::bad_alloc from it becomes notEnoughMemoryFor(task, texts).
template <class Work>
void namingMemory(std::string_view task, std::initializer_list<std::string_view> texts,
                  Work&& work) {
    try {
        work();
    } catch (const std::bad_alloc&) {
        throw notEnoughMemoryFor(task, texts);
    }
}

} // namespace lists
