// Test main for tests that build widgets: one offscreen QApplication, a fixed
// locale so that results do not depend on the machine.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    setenv("LC_ALL", "es_ES.UTF-8", 1);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnel"));
    // The user's settings of a test run stay with it.
    const QTemporaryDir settings;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
