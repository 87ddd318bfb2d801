/*
 * Holds the one constant table of commands: each row has a tool's name, usage line, help text, the
 * operands it takes and the function that runs it. The table is exposed as a span in its declared
 * order, and one row can be fetched by tool. A compile-time check proves that row i holds the tool
 * whose value is i, so commandOf can index the array by the enum value without searching. A new
 * tool needs its enumerator and its row at the same position, or the build stops.
 */
#include "Commands.h"

#include <iterator>

namespace cli {
namespace {

// Each help string is a raw literal that begins with a line break. helpText appends it right after
// the usage line, which already ends in one, so a blank line separates the two.
constexpr CommandSpec table[] = {
    {Tool::Compare, "compare", "tarnel compare [OPTION...] ACTION LIST1 LIST2",
     "the lines of one list that the other has, or has not",
     R"(
The lines that ACTION keeps, in the order of their list, with their own letter
case, as often as they occur there. Lines are equal without regard to letter
case, under the collation rules of the locale.
)",
     Operands::ActionAndTwoLists, compare},
    {Tool::Sort, "sort", "tarnel sort [OPTION...] [--reversed] LIST",
     "the lines of a list in the order of the locale, or by their endings",
     R"(
The lines of LIST in the order of the locale's collation rules, without regard
to letter case; lines that compare equal keep their order, none is dropped.
)",
     Operands::List, sort},
    {Tool::Affix, "affix", "tarnel affix [OPTION...] [--prefix TEXT] [--suffix TEXT] LIST",
     "every line of a list with a text before and after it",
     R"(
Every line of LIST, blank lines too, with a text before and a text after it.
)",
     Operands::List, affix},
    {Tool::Dedupe, "dedupe", "tarnel dedupe [OPTION...] [--keep-order] LIST",
     "the lines of a list without repetitions",
     R"(
The lines of LIST, the first of each set of equal lines, in the order of the
locale (or, with --keep-order, in the list's order). Lines are equal without
regard to letter case, under the collation rules of the locale.
)",
     Operands::List, dedupe},
    {Tool::Count, "count", "tarnel count [OPTION...] LIST...", "how many lines each list has",
     R"(
How many lines each LIST has, and their total when there are more than one; a
last line without a line break counts.
)",
     Operands::Lists, count},
    {Tool::Tree, "tree", "tarnel tree [OPTION...] [--outline FILE] [--dry-run] ROOT",
     "make a tree of directories: the window's template, or an outline",
     R"(
Makes under ROOT the directories of the tree template that the session file
Tarnelv1.INI of the current folder keeps (or the file --session names), by the
rules of the window's "Crear directorios": the base name, then each level-2
name and inside it each level-3 name, with their prefixes and suffixes (the
"heredar" boxes unchecked), blank names skipped. With --outline the tree is an
indented outline of any depth: one name a line, each level one tab, or one
same number of spaces, deeper than its parent's name.

Nothing is asked. A directory that exists is left as it is, nothing is made in
it, and it is named on standard error; as after the window's "No", the names
after it in its list are not made either, and the walk goes on with the next
name of its parent's list. A directory that cannot be made stops the same way.
A name with a ".." part, an outline's name holding "/", or a name that leads
out of ROOT through a symbolic link is refused before anything is made.

The session file and the outline are read as every list is (see tarnel
--help); FILE given as - is read from standard input.

Exit status: 0 done, 1 a file could not be read or a directory could not be
made (the first one is named, with the system's reason; what was made stays),
2 bad usage, or a tree refused before anything was made.
)",
     Operands::Directory, makeTree},
};

// A row for every tool, in the order of Tool (Tree the last), so that a
// tool's row is found by its value.
constexpr bool everyToolInOrder() {
    // Each row's tool must have the row's index as its value. For example, the row at index 3 must
    // hold Dedupe, the fourth enumerator.
    for (size_t i = 0; i < std::size(table); ++i)
        if (table[i].tool != static_cast<Tool>(i))
            return false;
    // The row count must also equal Tree's value plus one, six here. A table with a row missing at
    // the end passes the loop above, but it fails here.
    return std::size(table) == static_cast<size_t>(Tool::Tree) + 1;
}
// This is evaluated at compile time, so a misordered or short table stops the build instead of
// making commandOf return the wrong row.
static_assert(everyToolInOrder());

} // namespace

// The helps walk this span, so a command's place in the table is its place in the usage lines and
// the general help.
std::span<const CommandSpec> commands() {
    return table;
}

// There is no bounds check. The index is safe only because of the order and count proven above.
const CommandSpec& commandOf(Tool tool) {
    return table[static_cast<size_t>(tool)];
}

} // namespace cli
