/*
 * Drives a link image with mouse gestures and counts its clicked signals. A click needs a left
 * press and a left release both inside the widget. A right click, a release outside, a lone
 * release, or a later release after a press that ended outside give none. Each gesture is a row of
 * a parameterised suite, named through PrintTo and rowName, and a separate test checks the
 * pointing-hand cursor.
 */
#include "widgets/LinkImage.h"
#include "support/RowName.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Gesture {
    const char* name;
    std::function<void(QWidget&)> perform;
    int clicks;
};

// Lets gtest print a parameter by its name instead of its bytes.
void PrintTo(const Gesture& g, std::ostream* out) {
    *out << g.name;
}

class LinkImageGesture : public testing::TestWithParam<Gesture> {};

TEST_P(LinkImageGesture, ClicksOnlyWhenTheLeftButtonGoesDownAndUpOnIt) {
    widgets::LinkImage image;
    image.resize(40, 20);
    QSignalSpy clicked(&image, &widgets::LinkImage::clicked);
    GetParam().perform(image);
    EXPECT_EQ(clicked.count(), GetParam().clicks);
}

const QPoint inside(10, 10);
// At x 60 the point lies past the widget's width of 40.
const QPoint outside(60, 10);

INSTANTIATE_TEST_SUITE_P(
    Gestures, LinkImageGesture,
    testing::Values(
        Gesture{"leftClick", [](QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, inside); },
                1},
        Gesture{"twoLeftClicks",
                [](QWidget& w) {
                    QTest::mouseClick(&w, Qt::LeftButton, {}, inside);
                    QTest::mouseClick(&w, Qt::LeftButton, {}, inside);
                },
                2},
        Gesture{"rightClick",
                [](QWidget& w) { QTest::mouseClick(&w, Qt::RightButton, {}, inside); }, 0},
        Gesture{"releasedOutside",
                [](QWidget& w) {
                    QTest::mousePress(&w, Qt::LeftButton, {}, inside);
                    QTest::mouseRelease(&w, Qt::LeftButton, {}, outside);
                },
                0},
        Gesture{"releaseWithoutPress",
                [](QWidget& w) { QTest::mouseRelease(&w, Qt::LeftButton, {}, inside); }, 0},
        Gesture{"secondReleaseAfterATakenBackClick",
                [](QWidget& w) {
                    // The release outside ends the press, so the release inside that follows has
                    // no press to pair with.
                    QTest::mousePress(&w, Qt::LeftButton, {}, inside);
                    QTest::mouseRelease(&w, Qt::LeftButton, {}, outside);
                    QTest::mouseRelease(&w, Qt::LeftButton, {}, inside);
                },
                0}),
    testing_support::rowName);

TEST(LinkImage, ShowsThePointingHand) {
    widgets::LinkImage image;
    EXPECT_EQ(image.cursor().shape(), Qt::PointingHandCursor);
}

} // namespace
