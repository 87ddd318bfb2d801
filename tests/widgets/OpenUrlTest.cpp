/*
 * The fixture checks that QtDialogs::openUrl hands addresses to the desktop. The constructor
 * registers a Desktop recorder through QDesktopServices as the handler for the https, http, file
 * and empty schemes, and the destructor removes those handlers so later code gets the system's
 * back. One test expects the exact URL to be recorded once, and the other expects an empty address
 * to trigger no call at all.
 */
#include "widgets/QtDialogs.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Stands in for the desktop: records what it was asked to open.
class Desktop : public QObject {
    Q_OBJECT

  public:
    std::vector<QUrl> opened;

  public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

class OpenUrl : public testing::Test {
  protected:
    OpenUrl() {
        for (const char* scheme : {"https", "http", "file", ""})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &desktop, "open");
    }
    ~OpenUrl() override {
        for (const char* scheme : {"https", "http", "file", ""})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    Desktop desktop;
    widgets::QtDialogs dialogs{nullptr, "Tarnel"};
};

TEST_F(OpenUrl, HandsTheAddressToTheDesktop) {
    dialogs.openUrl("https://foro.tarnel.example/miembros/tarnel/");
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0],
              QUrl(QStringLiteral("https://foro.tarnel.example/miembros/tarnel/")));
}

TEST_F(OpenUrl, AnEmptyAddressOpensNothing) {
    dialogs.openUrl("");
    EXPECT_TRUE(desktop.opened.empty());
}

} // namespace

#include "OpenUrlTest.moc"
