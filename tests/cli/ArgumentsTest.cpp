/*
 * Tests the command-line parser, the progress bar, and the help and version texts. parseArguments
 * turns argv into an Arguments whose kind says what to do: run a command, print help or the
 * version, report bad usage, or open the window. Its tool names the command once recognised,
 * command carries the parsed options, and error holds the one-line reason. The help tests check
 * each tool's usage and help against each other, against the parser's own tables of options and
 * commands, and against the man page at TARNEL_MAN_PAGE.
 */
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Help.h"
#include "cli/ProgressBar.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <iterator>

#include <initializer_list>

namespace {

using Action = lists::CompareAction;
using cli::Arguments;
using cli::Tool;
using Kind = cli::Arguments::Kind;

// Puts "tarnel" in front as argv[0], where the program name goes, and parses the whole line.
Arguments parse(std::initializer_list<const char*> arguments) {
    std::vector<const char*> argv{"tarnel"};
    argv.insert(argv.end(), arguments);
    return cli::parseArguments(static_cast<int>(argv.size()), argv.data());
}

TEST(Arguments, ReadsEachCommandWithItsOptionsAnywhere) {
    struct Row {
        const char* name;
        std::vector<const char*> argv;
        cli::Command want;
    };
    using L = std::vector<std::string>;
    // Each want is filled in positional order. The checks below compare only tool, action,
    // reversed, prefix, suffix, lists, output, locale and the two encodings. For example,
    // --output=o=1 splits at the first '=' only, giving the value o=1. After --, even --reversed
    // is a list name.
    const Row rows[] = {
        {"compare",
         {"compare", "1-not-2", "a", "b"},
         {Tool::Compare, Action::OnlyInFirst, false, "", "", L{"a", "b"}, {}, {}, {}, {}}},
        {"each action",
         {"compare", "2-not-1", "a", "b"},
         {Tool::Compare, Action::OnlyInSecond, false, "", "", L{"a", "b"}, {}, {}, {}, {}}},
        {"both",
         {"compare", "both", "-", "b"},
         {Tool::Compare, Action::InBoth, false, "", "", L{"-", "b"}, {}, {}, {}, {}}},
        {"options after the lists",
         {"compare", "only-one", "a", "-", "-o", "out", "--locale", "de"},
         {Tool::Compare, Action::InOnlyOne, false, "", "", L{"a", "-"}, "out", "de", {}, {}}},
        {"values after =",
         {"compare", "--output=o=1", "--locale=C", "both", "a", "b"},
         {Tool::Compare, Action::InBoth, false, "", "", L{"a", "b"}, "o=1", "C", {}, {}}},
        {"short value attached",
         {"sort", "-oout", "x"},
         {Tool::Sort, {}, false, "", "", L{"x"}, "out", {}, {}, {}}},
        {"sort", {"sort", "x"}, {Tool::Sort, {}, false, "", "", L{"x"}, {}, {}, {}, {}}},
        {"reversed",
         {"sort", "x", "--reversed"},
         {Tool::Sort, {}, true, "", "", L{"x"}, {}, {}, {}, {}}},
        {"reversed short",
         {"sort", "-r", "-"},
         {Tool::Sort, {}, true, "", "", L{"-"}, {}, {}, {}, {}}},
        {"affix",
         {"affix", "--prefix", "<li>", "--suffix", "</li>", "x"},
         {Tool::Affix, {}, false, "<li>", "</li>", L{"x"}, {}, {}, {}, {}}},
        {"values that look like options",
         {"affix", "-p", "-", "-s", "--help", "x"},
         {Tool::Affix, {}, false, "-", "--help", L{"x"}, {}, {}, {}, {}}},
        {"empty values",
         {"affix", "--prefix=", "-s", "", "x"},
         {Tool::Affix, {}, false, "", "", L{"x"}, {}, {}, {}, {}}},
        {"last value wins",
         {"affix", "-p", "a", "-p", "b", "x"},
         {Tool::Affix, {}, false, "b", "", L{"x"}, {}, {}, {}, {}}},
        {"-- ends the options",
         {"sort", "--", "--reversed"},
         {Tool::Sort, {}, false, "", "", L{"--reversed"}, {}, {}, {}, {}}},
        {"encodings",
         {"sort", "--encoding", "CP1252", "--output-encoding=utf-16le-bom", "x"},
         {Tool::Sort,
          {},
          false,
          "",
          "",
          L{"x"},
          {},
          {},
          platform::Encoding::Windows1252,
          platform::TextEncoding{platform::Encoding::Utf16Le, true}}},
        {"auto finds each list's encoding",
         {"sort", "--encoding", "utf-8", "--encoding", "auto", "x"},
         {Tool::Sort, {}, false, "", "", L{"x"}, {}, {}, {}, {}}},
    };
    for (const Row& row : rows) {
        std::vector<const char*> argv{"tarnel"};
        argv.insert(argv.end(), row.argv.begin(), row.argv.end());
        const Arguments got = cli::parseArguments(static_cast<int>(argv.size()), argv.data());
        // Asserted, so a row that fails to parse reports the parser's error and skips field checks
        // that would only repeat it.
        ASSERT_EQ(got.kind, Kind::Run) << row.name << ": " << got.error;
        const cli::Command& c = got.command;
        EXPECT_EQ(got.tool, row.want.tool) << row.name;
        EXPECT_EQ(c.tool, row.want.tool) << row.name;
        // The action is compared only for compare, since the other rows leave it empty.
        if (c.tool == Tool::Compare) {
            EXPECT_EQ(c.action, row.want.action) << row.name;
        }
        EXPECT_EQ(c.reversed, row.want.reversed) << row.name;
        EXPECT_EQ(c.prefix, row.want.prefix) << row.name;
        EXPECT_EQ(c.suffix, row.want.suffix) << row.name;
        EXPECT_EQ(c.lists, row.want.lists) << row.name;
        EXPECT_EQ(c.output, row.want.output) << row.name;
        EXPECT_EQ(c.locale, row.want.locale) << row.name;
        // Here {} means no encoding chosen. The "auto" row shows that --encoding auto after utf-8
        // returns to that state, since the last value wins.
        EXPECT_EQ(c.encoding, row.want.encoding) << row.name;
        EXPECT_EQ(c.outputEncoding, row.want.outputEncoding) << row.name;
    }
}

// Each order option adds to the others, whatever their order on the line.
TEST(Arguments, TheOrderOptionsOfSortCombine) {
    const struct {
        std::vector<const char*> argv;
        bool natural, byLength, descending, reversed;
    } rows[] = {
        {{"sort", "--natural", "--descending", "a"}, true, false, true, false},
        {{"sort", "--descending", "--natural", "a"}, true, false, true, false},
        {{"sort", "--by-length", "--descending", "a"}, false, true, true, false},
        {{"sort", "--descending", "--by-length", "a"}, false, true, true, false},
        {{"sort", "-r", "--natural", "--descending", "a"}, true, false, true, true},
        {{"sort", "--natural", "a"}, true, false, false, false},
    };
    for (const auto& row : rows) {
        std::vector<const char*> argv{"tarnel"};
        argv.insert(argv.end(), row.argv.begin(), row.argv.end());
        const Arguments got = cli::parseArguments(static_cast<int>(argv.size()), argv.data());
        ASSERT_EQ(got.kind, Kind::Run) << got.error;
        // The message names the row's first two options, which is where the rows differ.
        EXPECT_EQ(got.command.natural, row.natural) << row.argv[1] << " " << row.argv[2];
        EXPECT_EQ(got.command.byLength, row.byLength) << row.argv[1] << " " << row.argv[2];
        EXPECT_EQ(got.command.descending, row.descending) << row.argv[1] << " " << row.argv[2];
        EXPECT_EQ(got.command.reversed, row.reversed) << row.argv[1] << " " << row.argv[2];
    }
}

TEST(Arguments, ReadsTheTreeCommandsRootAndWhereItsTreeComesFrom) {
    // outline and session stay empty unless given. -n is the short form of --dry-run, and after --
    // a word like -n is the root.
    const struct {
        std::vector<const char*> argv;
        std::string root;
        std::optional<std::string> outline, session;
        bool dryRun;
    } rows[] = {
        {{"tree", "out"}, "out", {}, {}, false},
        {{"tree", "--outline", "-", "-n", "out/"}, "out/", "-", {}, true},
        {{"tree", "/", "--session=otro.ini", "--dry-run"}, "/", {}, "otro.ini", true},
        {{"tree", "--encoding", "cp1252", "--outline=t.txt", "--", "-n"}, "-n", "t.txt", {}, false},
    };
    for (const auto& row : rows) {
        std::vector<const char*> argv{"tarnel"};
        argv.insert(argv.end(), row.argv.begin(), row.argv.end());
        const Arguments got = cli::parseArguments(static_cast<int>(argv.size()), argv.data());
        ASSERT_EQ(got.kind, Kind::Run) << row.root << ": " << got.error;
        EXPECT_EQ(got.command.tool, Tool::Tree);
        EXPECT_EQ(got.command.root, row.root);
        EXPECT_EQ(got.command.outline, row.outline) << row.root;
        EXPECT_EQ(got.command.session, row.session) << row.root;
        EXPECT_EQ(got.command.dryRun, row.dryRun) << row.root;
        // tree takes a root, not lists, so lists stays empty.
        EXPECT_TRUE(got.command.lists.empty()) << row.root;
    }
}

TEST(Arguments, RefusesWhatMakesNoSenseWithOneLineSayingWhy) {
    struct Row {
        std::vector<const char*> argv;
        std::optional<Tool> tool;
        std::string error;
    };
    // tool is the command recognised before the error, or nullopt when the first word is none.
    // Each error is the exact single line the parser gives. Short options are not bundled (-rx),
    // long ones are not shortened (--rev), and a value on a flag (--reversed=yes) is refused.
    const Row rows[] = {
        {{"compare"}, Tool::Compare, "missing ACTION"},
        {{"compare", "both"}, Tool::Compare, "missing LIST1"},
        {{"compare", "both", "a"}, Tool::Compare, "missing LIST2"},
        {{"compare", "both", "a", "b", "c"}, Tool::Compare, "unexpected argument 'c'"},
        {{"compare", "1-not-3", "a", "b"},
         Tool::Compare,
         "unknown action '1-not-3' (one of 1-not-2, 2-not-1, both, only-one, union)"},
        {{"compare", "both", "-", "-"},
         Tool::Compare,
         "standard input can be only one of the lists"},
        {{"compare", "--reversed", "both", "a", "b"}, Tool::Compare, "unknown option '--reversed'"},
        {{"sort"}, Tool::Sort, "missing LIST"},
        {{"sort", "a", "b"}, Tool::Sort, "unexpected argument 'b'"},
        {{"sort", "--prefix", "x", "a"}, Tool::Sort, "unknown option '--prefix'"},
        {{"sort", "--reversed=yes", "a"}, Tool::Sort, "option '--reversed' takes no value"},
        {{"sort", "-rx", "a"}, Tool::Sort, "unknown option '-rx'"},
        {{"sort", "--rev", "a"}, Tool::Sort, "unknown option '--rev'"},
        {{"sort", "a", "-o"}, Tool::Sort, "option '-o' needs a value"},
        {{"sort", "a", "-o", ""}, Tool::Sort, "the output file has no name"},
        {{"sort", "--encoding", "klingon", "a"}, Tool::Sort, "unknown encoding 'klingon'"},
        {{"sort", "--output-encoding=utf-7", "a"}, Tool::Sort, "unknown encoding 'utf-7'"},
        {{"affix", "a", "--suffix"}, Tool::Affix, "option '--suffix' needs a value"},
        {{"affix", "-r", "a"}, Tool::Affix, "unknown option '-r'"},
        {{"affix", "--locale", "de", "a"}, Tool::Affix, "unknown option '--locale'"},
        {{"--bogus"}, std::nullopt, "unknown option '--bogus'"},
        {{"-o", "x"}, std::nullopt, "unknown option '-o'"},
        {{"compair", "both", "a", "b"}, std::nullopt, "'compair' is neither a command nor a file"},
        {{"srot"}, std::nullopt, "'srot' is neither a command nor a file"},
        {{"tree"}, Tool::Tree, "missing ROOT"},
        {{"tree", "a", "b"}, Tool::Tree, "unexpected argument 'b'"},
        {{"tree", ""}, Tool::Tree, "the root directory has no name"},
        {{"tree", "--outline", "o", "--session", "s", "r"},
         Tool::Tree,
         "--outline and --session cannot go together"},
        {{"tree", "r", "--outline"}, Tool::Tree, "option '--outline' needs a value"},
        {{"tree", "-o", "x", "r"}, Tool::Tree, "unknown option '-o'"},
        {{"tree", "--progress", "r"}, Tool::Tree, "unknown option '--progress'"},
        {{"tree", "-z", "r"}, Tool::Tree, "unknown option '-z'"},
        {{"sort", "--dry-run", "a"}, Tool::Sort, "unknown option '--dry-run'"},
        {{"sort", "--natural", "--by-length", "a"},
         Tool::Sort,
         "--by-length and --natural cannot go together"},
        {{"sort", "--by-length", "-r", "--descending", "a"},
         Tool::Sort,
         "--by-length and --reversed cannot go together"},
        {{"count", "--outline", "o", "a"}, Tool::Count, "unknown option '--outline'"},
    };
    for (const Row& row : rows) {
        std::vector<const char*> argv{"tarnel"};
        argv.insert(argv.end(), row.argv.begin(), row.argv.end());
        const Arguments got = cli::parseArguments(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(got.kind, Kind::Usage) << row.error;
        EXPECT_EQ(got.tool, row.tool) << row.error;
        EXPECT_EQ(got.error, row.error);
    }
}

TEST(Arguments, HelpWinsAnywhereInACommandAndVersionStandsAlone) {
    EXPECT_EQ(parse({"--help"}).kind, Kind::Help);
    // -h before any command gives help with no tool.
    EXPECT_EQ(parse({"-h"}).tool, std::nullopt);
    EXPECT_EQ(parse({"--version"}).kind, Kind::Version);
    // Inside a command, help wins over extra lists and unknown options, and the help given is that
    // command's.
    for (const auto& argv : {std::vector<const char*>{"sort", "--help"},
                             {"sort", "-h", "a", "b", "c"},
                             {"sort", "--bogus", "--help"}}) {
        std::vector<const char*> full{"tarnel"};
        full.insert(full.end(), argv.begin(), argv.end());
        const Arguments got = cli::parseArguments(static_cast<int>(full.size()), full.data());
        EXPECT_EQ(got.kind, Kind::Help) << argv.back();
        EXPECT_EQ(got.tool, Tool::Sort) << argv.back();
    }
    // After --, --help is a list name, so the line runs.
    EXPECT_EQ(parse({"sort", "--", "--help"}).kind, Kind::Run) << "after --, a list named --help";
}

TEST(Arguments, NoCommandOrExistingFilesOnlyOpenTheWindow) {
    testing_support::TempDir dir;
    const std::string a = dir.file("a.txt"), b = dir.file("b.txt");
    testing_support::TempDir::write(a, "x\n");
    testing_support::TempDir::write(b, "y\n");
    // With no arguments, or only names of existing files, the window opens with those files in
    // order. With no arguments the list is empty.
    EXPECT_EQ(parse({}).kind, Kind::Window);
    EXPECT_EQ(parse({a.c_str()}).kind, Kind::Window);
    EXPECT_EQ(parse({a.c_str(), b.c_str()}).kind, Kind::Window);
    EXPECT_EQ(parse({a.c_str(), b.c_str()}).windowFiles, (std::vector<std::string>{a, b}));
    EXPECT_TRUE(parse({}).windowFiles.empty());
    // A file followed by an option is bad usage, because the window takes file names only.
    EXPECT_EQ(parse({a.c_str(), "--help"}).kind, Kind::Usage);
}

// One or two names of which one is a file: the window opens with both, in
// their places, and says why the other does not open. No file at all, or a
// name missing among more than the two lists take, is bad usage.
TEST(Arguments, AMissingFileBesideAFileStillOpensTheWindow) {
    testing_support::TempDir dir;
    const std::string a = dir.file("a.txt"), b = dir.file("b.txt");
    testing_support::TempDir::write(a, "x\n");
    testing_support::TempDir::write(b, "y\n");
    const std::string missing = dir.file("falta.txt");
    using L = std::vector<std::string>;
    // A file and a missing name, in either order, open the window, and both names stay in their
    // places.
    for (const L& names : {L{a, missing}, L{missing, a}}) {
        const Arguments got = parse({names[0].c_str(), names[1].c_str()});
        EXPECT_EQ(got.kind, Kind::Window) << names[0] << " " << names[1] << ": " << got.error;
        EXPECT_EQ(got.windowFiles, names);
    }
    struct Row {
        L argv;
        std::string error;
    };
    // A missing name in first place always gets "neither a command nor a file". A missing third
    // name after two files gets the window's own message.
    const Row rows[] = {
        {{missing}, "'" + missing + "' is neither a command nor a file"},
        {{missing, dir.file("otra.txt")}, "'" + missing + "' is neither a command nor a file"},
        {{a, b, missing}, "'" + missing + "' is not a file to open in the window"},
        {{missing, a, b}, "'" + missing + "' is neither a command nor a file"},
    };
    for (const Row& row : rows) {
        std::vector<const char*> argv{"tarnel"};
        for (const std::string& name : row.argv)
            argv.push_back(name.c_str());
        const Arguments got = cli::parseArguments(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(got.kind, Kind::Usage) << row.error;
        EXPECT_EQ(got.error, row.error);
    }
}

// The three rows place --progress at the end, among the options and after the list, so its place
// on the line does not matter.
TEST(Arguments, ProgressIsAskedForByEveryCommand) {
    const std::vector<std::vector<const char*>> rows = {
        {"compare", "both", "a", "b", "--progress"},
        {"sort", "--progress", "x"},
        {"affix", "x", "--progress"},
    };
    for (const auto& argv : rows) {
        std::vector<const char*> all{"tarnel"};
        all.insert(all.end(), argv.begin(), argv.end());
        const Arguments with = cli::parseArguments(static_cast<int>(all.size()), all.data());
        ASSERT_EQ(with.kind, Kind::Run) << argv[0] << ": " << with.error;
        EXPECT_TRUE(with.command.progress) << argv[0];
        // The same line without --progress must leave progress off, so the flag alone turns it on.
        all.erase(std::remove_if(all.begin(), all.end(),
                                 [](const char* a) { return std::string_view(a) == "--progress"; }),
                  all.end());
        const Arguments without = cli::parseArguments(static_cast<int>(all.size()), all.data());
        EXPECT_FALSE(without.command.progress) << argv[0];
    }
}

TEST(ProgressBar, FillsInProportionAndStaysInItsWidth) {
    // The bar is 40 cells wide. 0.999 gives 39.96 cells and 99.9 percent, shown as 39 and 99, so
    // both are cut, not rounded. Fractions above 1 are held to a full bar at 100%.
    const std::pair<double, const char*> rows[] = {
        {0, "[                                        ]   0%"},
        {0.5, "[####################                    ]  50%"},
        {0.999, "[####################################### ]  99%"},
        {1, "[########################################] 100%"},
        {1.5, "[########################################] 100%"},
    };
    for (const auto& [fraction, bar] : rows)
        EXPECT_EQ(cli::ProgressBar::bar(fraction), bar) << fraction;
}

TEST(Help, EveryHelpStartsWithItsUsageAndNamesItsOptions) {
    // nullopt stands for the general help, which must name every command and the global options.
    // The other rows list what each command's help must name.
    const std::pair<std::optional<Tool>, std::vector<std::string>> rows[] = {
        {std::nullopt,
         {"compare", "sort", "affix", "dedupe", "count", "tree", "--version", "--help"}},
        {Tool::Compare,
         {"1-not-2", "2-not-1", "both", "only-one", "union", "--output", "--locale", "--progress"}},
        {Tool::Sort, {"--reversed", "--output", "--locale", "--progress"}},
        {Tool::Affix, {"--prefix", "--suffix", "--output", "--progress"}},
        {Tool::Tree,
         {"ROOT", "Tarnelv1.INI", "--outline", "--session", "--dry-run", "Exit status"}},
    };
    for (const auto& [tool, names] : rows) {
        const std::string usage = cli::usageText(tool);
        const std::string help = cli::helpText(tool);
        EXPECT_TRUE(usage.starts_with("Usage: tarnel")) << usage;
        // The help begins with the very text of the usage, so the two cannot drift apart.
        EXPECT_TRUE(help.starts_with(usage)) << help;
        for (const std::string& name : names)
            EXPECT_NE(help.find(name), std::string::npos) << name << " in\n" << help;
        // Each line ended by a newline must be at most 80 characters. Text after the last newline
        // is not measured.
        for (size_t start = 0, end; (end = help.find('\n', start)) != std::string::npos;
             start = end + 1)
            EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
    }
    EXPECT_EQ(cli::helpText(Tool::Affix).find("--locale"), std::string::npos)
        << "affix compares nothing";
    EXPECT_EQ(cli::versionText(), "tarnel 1.3\n");
}

// The parser's table of options is the one list: every option it gives a
// command is in that command's help and in the man page, by name.
TEST(Help, TheHelpsAndTheManPageNameEveryOptionOfTheParsersTable) {
    // TARNEL_MAN_PAGE names the man page source. An empty read, as when it cannot be opened, stops
    // the test.
    std::ifstream page(TARNEL_MAN_PAGE);
    const std::string manPage(std::istreambuf_iterator<char>(page), {});
    ASSERT_FALSE(manPage.empty());
    // In roff a plain '-' may print as a hyphen, so the page spells each dash as \-. --output is
    // therefore searched for as \-\-output.
    const auto manSpelling = [](std::string name) {
        std::string out;
        for (const char c : name)
            out += c == '-' ? std::string("\\-") : std::string(1, c);
        return out;
    };
    for (const Tool tool :
         {Tool::Compare, Tool::Sort, Tool::Affix, Tool::Dedupe, Tool::Count, Tool::Tree}) {
        const std::string help = cli::helpText(tool);
        // Each command must appear in the page on a ".B tarnel" line.
        EXPECT_NE(manPage.find(std::string(".B tarnel ") + cli::toolName(tool)), std::string::npos)
            << cli::toolName(tool);
        // optionNames gives the parser's own option table for the tool. An option added there
        // without help or man page text fails here.
        for (const std::string& name : cli::optionNames(tool)) {
            EXPECT_NE(help.find(name), std::string::npos)
                << name << " in the help of " << cli::toolName(tool);
            EXPECT_NE(manPage.find(manSpelling(name)), std::string::npos) << name;
        }
    }
}

// The table of commands is the one list too: the man page's synopsis names
// exactly its commands, in its order, and describes each under COMMANDS.
TEST(Help, TheManPageHoldsTheCommandsOfTheTable) {
    std::ifstream page(TARNEL_MAN_PAGE);
    std::vector<std::string> synopsis, described;
    bool inSynopsis = false;
    for (std::string line; std::getline(page, line);) {
        // Every .SH heading starts a section, so inSynopsis stays true only until the next heading
        // after SYNOPSIS.
        if (line.starts_with(".SH"))
            inSynopsis = line == ".SH SYNOPSIS";
        // substr(10) drops the ".B tarnel " prefix. To equal the table below, what remains must be
        // just the command name.
        if (inSynopsis && line.starts_with(".B tarnel "))
            synopsis.push_back(line.substr(10));
        // A line '.BI "sort ...' yields the word after the quote up to the first space, here sort.
        // With no space, the rest of the line is taken.
        if (line.starts_with(".BI \""))
            described.push_back(line.substr(5, line.find(' ', 5) - 5));
    }
    std::vector<std::string> table;
    for (const cli::CommandSpec& command : cli::commands()) {
        table.emplace_back(command.name);
        EXPECT_NE(std::find(described.begin(), described.end(), std::string(command.name)),
                  described.end())
            << command.name << " has no entry under COMMANDS";
        // Each command's usage must begin with tarnel, its name and a space.
        EXPECT_TRUE(std::string(command.usage).starts_with("tarnel " + table.back() + " "))
            << command.usage;
        // toolName and the table must give each command the same name.
        EXPECT_EQ(cli::toolName(command.tool), command.name);
    }
    // The vectors must be equal: the same commands in the same order, with none extra.
    EXPECT_EQ(synopsis, table);
}

} // namespace
