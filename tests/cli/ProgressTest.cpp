// The command line's progress: every comparison moves its bar from 0 to the
// end, and the bar is gone from its terminal before a result is written there.
#include "cli/Output.h"
#include "cli/ProgressBar.h"
#include "cli/Tools.h"
#include "lists/CompareActions.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using testing_support::TempDir;

std::string numbered(const char* word, int from, int to) {
    std::string text;
    for (int i = from; i < to; ++i)
        text += word + std::to_string(i) + "\n";
    return text;
}

// Each action moves the bar; the counts of all five, which run them one after
// another, move it only forwards and to its end.
TEST(CompareProgress, EveryActionAndTheCountsRunTheBarToItsEnd) {
    TempDir dir;
    TempDir::write(dir.file("a.txt"), numbered("línea ", 0, 3000));
    TempDir::write(dir.file("b.txt"), numbered("LÍNEA ", 2000, 5000));
    using lists::CompareAction;
    struct Row {
        CompareAction action;
        bool countOnly;
    };
    const Row rows[] = {{CompareAction::OnlyInFirst, false}, {CompareAction::OnlyInSecond, false},
                        {CompareAction::InBoth, false},      {CompareAction::InOnlyOne, false},
                        {CompareAction::Union, false},       {CompareAction::InBoth, true}};
    for (const Row& row : rows) {
        const std::string name = std::string(lists::compareActionRow(row.action).name) +
                                 (row.countOnly ? " --count" : "");
        cli::Command command;
        command.tool = cli::Tool::Compare;
        command.action = row.action;
        command.countOnly = row.countOnly;
        command.lists = {dir.file("a.txt"), dir.file("b.txt")};
        command.output = dir.file("out.txt");
        platform::Progress progress;
        std::mutex mutex;
        std::vector<double> seen;
        progress.setPace([&] {
            const std::lock_guard lock(mutex);
            seen.push_back(progress.fraction());
        });
        const std::string locale = "es";
        cli::compare(command, {locale, progress});
        EXPECT_GT(progress.fraction(), 0.0) << name;
        EXPECT_GT(seen.size(), 1u) << name;
        if (row.countOnly) {
            EXPECT_DOUBLE_EQ(progress.fraction(), 1.0) << name;
            EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << name << ": the bar went back";
        }
    }
    EXPECT_EQ(TempDir::read(dir.file("out.txt")),
              "2000\t1-not-2\n2000\t2-not-1\n1000\tboth\n4000\tonly-one\n5000\tunion\n");
}

// Everything a terminal has been sent, read until it has been quiet for a while.
std::string drain(int master, std::chrono::milliseconds quiet) {
    std::string got;
    char buffer[4096];
    pollfd watch{master, POLLIN, 0};
    while (::poll(&watch, 1, static_cast<int>(quiet.count())) > 0) {
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        got.append(buffer, static_cast<size_t>(n));
    }
    return got;
}

// The lines a terminal shows for bytes: a carriage return goes back to the
// line's start, where the next characters overwrite those there.
std::vector<std::string> screen(std::string_view bytes) {
    std::vector<std::string> lines(1);
    size_t column = 0;
    for (const char c : bytes) {
        if (c == '\r') {
            column = 0;
        } else if (c == '\n') {
            lines.emplace_back();
            column = 0;
        } else {
            std::string& line = lines.back();
            if (column < line.size())
                line[column] = c;
            else
                line += c;
            ++column;
        }
    }
    for (std::string& line : lines)
        line.erase(line.find_last_not_of(' ') + 1);
    return lines;
}

// "tarnel sort --progress big.txt | head -2": the result reaches the terminal
// the bar is drawn on. The bar is erased first and not drawn again.
TEST(ProgressBar, IsErasedBeforeTheResultGoesToAStream) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string terminal = ::ptsname(master);
    const int slave = ::open(terminal.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    termios raw{};
    ASSERT_EQ(::tcgetattr(slave, &raw), 0);
    ::cfmakeraw(&raw);
    ASSERT_EQ(::tcsetattr(slave, TCSANOW, &raw), 0);

    platform::Progress progress;
    progress.addTotal(10);
    progress.advance(4);
    std::string shown;
    {
        cli::ProgressBar bar(progress, true, slave);
        // The bar shows after half a second.
        for (int i = 0; i < 30 && shown.find('%') == std::string::npos; ++i)
            shown += drain(master, std::chrono::milliseconds(100));
        ASSERT_NE(shown.find("40%"), std::string::npos) << "no bar drawn: " << shown;
        cli::Output output(terminal, [&bar] { bar.stop(); });
        output.write("result\n");
        output.commit();
        // Long enough for the bar to be drawn again, were it still drawn.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    shown += drain(master, std::chrono::milliseconds(200));
    EXPECT_EQ(screen(shown), (std::vector<std::string>{"result", ""})) << shown;
    ::close(slave);
    ::close(master);
}

} // namespace
