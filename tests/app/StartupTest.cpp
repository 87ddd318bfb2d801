/*
 * Drives app::runWindow with scripted dialogs and window factories to check the exit code it
 * returns, what it reports when the factory throws, and the application icon it installs. It also
 * checks app::displayNamed against combinations of display environment variables. Each runWindow
 * test ends the event loop from a zero-delay timer queued while the window is built, so the timer
 * fires only once the loop is running. The Environment helper records every variable it touches
 * and restores it when it goes out of scope, so each table row sees only its own settings.
 */
#include "app/Startup.h"
#include "platform/Failure.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Sets or clears environment variables for one test, restoring them after.
class Environment {
  public:
    void set(const char* name, const char* value) {
        // The old value is copied into a std::string before setenv runs, because the pointer
        // getenv returns may not survive a later setenv or unsetenv; an unset variable is saved as
        // nullopt.
        saved_.push_back({name, std::getenv(name) ? std::optional<std::string>(std::getenv(name))
                                                  : std::nullopt});
        // A null value means the variable is removed rather than set to an empty string, which the
        // row table relies on to tell unset from empty.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Environment() {
        // Restoring in reverse matters when a name is set twice: with DISPLAY at ":1", set(":0")
        // then set(nullptr) saves ":1" then ":0", and going backwards writes ":0" and finally
        // ":1".
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Startup, ReturnsTheEventLoopsCodeOnceTheWindowCloses) {
    testing_support::ScriptedDialogs dialogs;
    QWidget* shown = nullptr;
    const int code = app::runWindow(dialogs, [&] {
        auto window = std::make_unique<QWidget>();
        shown = window.get();
        // Queued now but run only after runWindow has shown the window and entered the loop, so
        // isVisible is checked on the shown window, and exit(3) becomes runWindow's return value.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(shown->isVisible());
            QApplication::exit(3);
        });
        return window;
    });
    EXPECT_EQ(code, 3);
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST(Startup, AWindowThatCannotBeBuiltGivesOneAndItsMessageOnStandardError) {
    testing_support::ScriptedDialogs dialogs;
    testing::internal::CaptureStderr();
    // The factory throws instead of returning, so no window exists; runWindow must still return 1,
    // report the message once through the dialogs, and print it to standard error with the
    // program-name prefix and a newline.
    const int code = app::runWindow(
        dialogs, []() -> std::unique_ptr<QWidget> { throw platform::Failure::noCollator(); });
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(dialogs.errors, std::vector<std::string>{"No collator available."});
    EXPECT_EQ(errors, "tarnel: No collator available.\n");
}

TEST(Startup, TheApplicationIconComesInEveryThemeSize) {
    const QIcon icon = app::applicationIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        // Both checks are needed: the size must be listed, and asking for a pixmap of that size
        // must give exactly that size rather than a scaled neighbour.
        EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size)) << size;
    }

    testing_support::ScriptedDialogs dialogs;
    app::runWindow(dialogs, [] {
        QTimer::singleShot(0, [] { QApplication::exit(0); });
        return std::make_unique<QWidget>();
    });
    // After runWindow, the application-wide icon carries the same sizes, so any window without its
    // own icon shows this one.
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), sizes) << "every window shows it";
}

TEST(Startup, KnowsWhenNoDisplayIsNamed) {
    struct Row {
        const char* name;
        const char* display;
        const char* wayland;
        const char* platform;
        bool named;
    };
    const Row rows[] = {
        {"nothing", nullptr, nullptr, nullptr, false},
        {"empty values", "", "", "", false},
        {"X display", ":0", nullptr, nullptr, true},
        {"Wayland display", nullptr, "wayland-0", nullptr, true},
        {"platform variable", nullptr, nullptr, "offscreen", true},
    };
    for (const Row& row : rows) {
        // A fresh Environment per row restores all three variables before the next row runs, so a
        // value from one row never leaks into the next.
        Environment environment;
        environment.set("DISPLAY", row.display);
        environment.set("WAYLAND_DISPLAY", row.wayland);
        environment.set("QT_QPA_PLATFORM", row.platform);
        EXPECT_EQ(app::displayNamed(), row.named) << row.name;
    }
}

} // namespace
