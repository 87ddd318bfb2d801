// The list commands run as the shell runs them, on a file, their result
// written with -o: what each keeps of the list and in which order.

#include "cli/Run.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::TempDir;

// Lines that share a start far longer than any sixteen-byte step: y, x and X
// after it, in that order.
struct SharedStart {
    // Builds one shared start by repeating the character a million times: 1,000,000 bytes for a
    // one-byte character, 3,000,000 for a three-byte one. Each line is that start, one letter and
    // LF, so the lines differ only after the whole start.
    explicit SharedStart(const std::string& character) {
        std::string shared;
        for (size_t i = 0; i < 1'000'000; ++i)
            shared += character;
        y = shared + "y\n";
        x = shared + "x\n";
        bigX = shared + "X\n";
        list = y + x + bigX;
    }
    // The three lines on their own are used to build the expected output; list is them joined in
    // the order the command reads.
    std::string y, x, bigX, list;
};

// Each row runs the command on lista.txt and compares salida.txt byte for byte. In the long-start
// rows, x and X count as equal unless --case-sensitive is given. So --unique keeps only y,
// --repeated keeps a single x, and plain dedupe keeps x ahead of y.
TEST(CommandLineTools, WriteWhatEachKeepsInItsOrder) {
    // The second start repeats a three-byte UTF-8 sequence, so its lines also differ only past
    // 3,000,000 bytes.
    const SharedStart latin("a"), cjk("\xE6\x97\xA5");
    // The same for the text read from right to left: the lines share their end.
    const std::string sharedEnd = "y" + latin.x.substr(0, latin.x.size() - 2) + "\nx" +
                                  latin.x.substr(0, latin.x.size() - 2) + "\n";
    // Eight bytes that the by-length row expects to count as one character, so they sort ahead of
    // the two-character ab. The same row keeps cafe with its combining accent ahead of abcd, so
    // both count as four.
    const std::string flag = "\xF0\x9F\x87\xAA\xF0\x9F\x87\xB8";
    // Each row's arguments come before -o, the output file and the list.
    const struct {
        const char* name;
        std::vector<std::string> arguments; // the list's name goes last
        std::string list;
        // The exact bytes the output file must hold after the run.
        std::string written;
    } rows[] = {
        {"dedupe --trim --unique", {"dedupe", "--trim", "--unique"}, "b\n b\nc\n", "c\n"},
        {"dedupe --trim --repeated", {"dedupe", "--trim", "--repeated"}, " b\nb\nc\n", " b\n"},
        {"dedupe --trim --unique --keep-order",
         {"dedupe", "--trim", "--unique", "--keep-order"},
         "d\nb\n b\nc\n",
         "d\nc\n"},
        {"dedupe --trim --repeated --keep-order",
         {"dedupe", "--trim", "--repeated", "--keep-order"},
         "d\nb \nc\nb\n",
         "b \n"},
        {"sorted dedupe --trim keeps the first of each set",
         {"dedupe", "--trim"},
         "b \nb\n",
         "b \n"},
        {"sorted dedupe --trim orders by the trimmed lines",
         {"dedupe", "--trim"},
         "b\n c\na\n",
         "a\nb\n c\n"},
        {"sorted dedupe --trim of many repeats",
         {"dedupe", "--trim"},
         "\tb\n c\nb\nc \n b \n c\na\n",
         "a\n\tb\n c\n"},
        {"dedupe --trim --ignore-blank",
         {"dedupe", "--trim", "--ignore-blank"},
         " \nb\n\t\n b\n",
         "b\n"},
        {"Thai punctuation and spaces count",
         {"dedupe", "--keep-order", "--locale", "th_TH.UTF-8"},
         "1.5\n15\n1,5\n1-5\n1 5\n15\n",
         "1.5\n15\n1,5\n1-5\n1 5\n"},
        {"Thai sorted dedupe", {"dedupe", "--locale", "th"}, "15\n1.5\n15\n", "1.5\n15\n"},
        {"--natural --descending",
         {"sort", "--natural", "--descending"},
         "img2\nimg10\nimg1\n",
         "img10\nimg2\nimg1\n"},
        {"--descending --natural",
         {"sort", "--descending", "--natural"},
         "img2\nimg10\nimg1\n",
         "img10\nimg2\nimg1\n"},
        {"--natural --descending --unique",
         {"sort", "--natural", "--descending", "--unique"},
         "img2\nimg10\nIMG2\nimg1\n",
         "img10\nimg1\n"},
        {"--by-length --descending",
         {"sort", "--by-length", "--descending"},
         "ab\nc\nde\nfgh\n",
         "fgh\nab\nde\nc\n"},
        {"--descending --by-length --repeated",
         {"sort", "--descending", "--by-length", "--repeated"},
         "b\nccc\nB\nCCC\na\n",
         "ccc\nb\n"},
        {"--by-length counts a combining accent and a flag as the reader does",
         {"sort", "--by-length"},
         "cafe\xCC\x81\nabcd\nab\n" + flag + "\n",
         flag + "\nab\ncafe\xCC\x81\nabcd\n"},
        {"sort, lines sharing a long start", {"sort"}, latin.list, latin.x + latin.bigX + latin.y},
        {"sort --descending, lines sharing a long start",
         {"sort", "--descending"},
         latin.list,
         latin.y + latin.x + latin.bigX},
        {"sort --natural, lines sharing a long start",
         {"sort", "--natural"},
         latin.list,
         latin.x + latin.bigX + latin.y},
        {"sort --case-sensitive, lines sharing a long start",
         {"sort", "--case-sensitive"},
         latin.list,
         latin.x + latin.bigX + latin.y},
        {"sort --unique, lines sharing a long start", {"sort", "--unique"}, latin.list, latin.y},
        {"sort --repeated, lines sharing a long start",
         {"sort", "--repeated"},
         latin.list,
         latin.x},
        {"sort --reversed, lines sharing a long end",
         {"sort", "--reversed"},
         sharedEnd,
         sharedEnd.substr(sharedEnd.size() / 2) + sharedEnd.substr(0, sharedEnd.size() / 2)},
        {"dedupe, lines sharing a long start", {"dedupe"}, latin.list, latin.x + latin.y},
        {"dedupe --case-sensitive, lines sharing a long start",
         {"dedupe", "--case-sensitive"},
         latin.list,
         latin.x + latin.bigX + latin.y},
        {"dedupe --unique, lines sharing a long start",
         {"dedupe", "--unique"},
         latin.list,
         latin.y},
        {"dedupe --repeated, lines sharing a long start",
         {"dedupe", "--repeated"},
         latin.list,
         latin.x},
        {"sort, CJK lines sharing a long start", {"sort"}, cjk.list, cjk.x + cjk.bigX + cjk.y},
    };
    // One directory and the same two files serve every row in turn.
    TempDir dir;
    // The list is rewritten and the output emptied for each row.
    const std::string list = dir.file("lista.txt"), out = dir.file("salida.txt");
    for (const auto& row : rows) {
        TempDir::write(list, row.list);
        // Emptied first, so a row that writes nothing can't pass on what the previous row left.
        TempDir::write(out, "");
        // The pointers point into row.arguments and out, which outlive the run call.
        std::vector<const char*> argv{"tarnel"};
        for (const std::string& argument : row.arguments)
            argv.push_back(argument.c_str());
        // The output option and the list come last, after the tool's own arguments.
        for (const char* argument : {"-o", out.c_str(), list.c_str()})
            argv.push_back(argument);
        // ASSERT stops the whole test at the first row that doesn't exit with 0, naming that row.
        const std::optional<int> code = cli::run(static_cast<int>(argv.size()), argv.data());
        ASSERT_EQ(code, 0) << row.name;
        const std::string written = TempDir::read(out);
        // A plain comparison rather than EXPECT_EQ, so a multi-megabyte mismatch isn't printed
        // whole. Results of 200 bytes or more show only their size and first 40 bytes.
        EXPECT_TRUE(written == row.written)
            << row.name << ": wrote " << written.size() << " bytes, "
            << (written.size() < 200 ? written : written.substr(0, 40) + "...");
    }
}

} // namespace
