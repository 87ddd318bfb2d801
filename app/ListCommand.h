#pragma once
// How the window runs a list command, the same on every page: the wait cursor
// from its first step to the fill of its result; its work off the event loop,
// with a progress box and "Cancelar" once it runs long; a memory failure named
// by what the command does and how big its lists were; the fill in the same
// box. A failed command leaves no stale result: a result area of its own is
// emptied, and a tool's list (its input too) stays as it was. A cancelled
// command changes nothing.

#include "ListPane.h"
#include "PageContext.h"
#include "lists/ListText.h"

#include <QString>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

// What a command's work gives back.
struct ListResult {
    ListResult() = default;
    explicit ListResult(std::string text, QString detail = {})
        : text(std::move(text)), detail(std::move(detail)) {}

    std::string text;
    // What the command did or what its result is made of, said beside the
    // result's line count until the next command ("se quitaron 32 líneas
    // repetidas", "5 de la lista 1, 3 de la lista 2"); empty for nothing.
    QString detail;
};

// An input as the work gets it: the text and its lines.
struct ListInput {
    std::string_view text;
    lists::Lines lines;
};

struct ListCommand {
    QString label;         // its progress box's: "Ordenando la lista..."
    std::string_view task; // what a memory failure says it could not do: "sort"
    // The lists it reads, given to the work in this order. The result
    // takes the format of the first.
    std::vector<const ListPane*> inputs;
    // Where the result goes: an area of its own, or one of the inputs (a tool),
    // whose text it then replaces as one undo step.
    ListPane& result;
    std::function<ListResult(std::span<const ListInput> inputs, platform::Progress& progress)> work;
};

// Runs a command under the default error display; true when its result was shown.
bool runListCommand(const PageContext& context, const ListCommand& command);

} // namespace app
