// A list area reads on any desktop: its text, background, selection and caret
// come from the palette, also when the palette changes while it runs.

#include "widgets/ListArea.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using widgets::ListArea;
using Sci = QsciScintillaBase;

namespace {

// The WCAG contrast ratio of two colours, 1 to 21.
double luminance(QColor c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Scintilla keeps colours as 0xBBGGRR.
QColor sciColour(long bgr) {
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}
// Colours compared by name print readably when they differ.
std::string hex(QColor c) {
    return c.name().toStdString();
}

QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
    p.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
    p.setColor(QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    p.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    return p;
}

// What the area draws: its background at a corner, and the colour of a row of
// full blocks (solid glyphs, no anti-aliased edge in their middle).
struct Drawn {
    QColor background;
    QColor text;
};
Drawn drawn(ListArea& area) {
    area.setText("\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\n");
    QApplication::processEvents();
    const QImage image = area.viewport()->grab().toImage();
    const QColor background = image.pixelColor(image.width() - 2, image.height() - 2);
    QColor text = background;
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 12; ++y)
            if (contrast(image.pixelColor(x, y), background) > contrast(text, background))
                text = image.pixelColor(x, y);
    return {background, text};
}

TEST(ListAreaColours, FollowThePaletteAndReadOnADarkOne) {
    const QPalette before = QApplication::palette();
    struct Case {
        const char* name;
        QPalette palette;
    };
    QPalette light;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    light.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    light.setColor(QPalette::HighlightedText, Qt::white);
    const Case cases[] = {{"dark", darkPalette()}, {"light", light}};

    ListArea area;
    area.resize(200, 60);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    // Each palette reaches the area while it is shown, as a desktop's change of
    // theme does.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::setPalette(c.palette);
        QApplication::processEvents();
        const QPalette& p = c.palette;
        const auto style = [&](int message, int s) {
            return sciColour(
                area.SendScintilla(static_cast<unsigned>(message), static_cast<unsigned long>(s)));
        };
        for (const int s : {0, int{Sci::STYLE_DEFAULT}}) {
            EXPECT_EQ(hex(style(Sci::SCI_STYLEGETFORE, s)), hex(p.color(QPalette::Text)))
                << "style " << s;
            EXPECT_EQ(hex(style(Sci::SCI_STYLEGETBACK, s)), hex(p.color(QPalette::Base)))
                << "style " << s;
        }
        EXPECT_EQ(hex(sciColour(area.SendScintilla(Sci::SCI_GETCARETFORE))),
                  hex(p.color(QPalette::Text)));

        const Drawn d = drawn(area);
        EXPECT_EQ(hex(d.background), hex(p.color(QPalette::Base)));
        EXPECT_GE(contrast(d.text, d.background), 4.5)
            << d.text.name().toStdString() << " on " << d.background.name().toStdString();

        // A selection takes the palette's highlight (seen between words).
        area.setText("          x\n");
        area.selectAll();
        QApplication::processEvents();
        const QImage selected = area.viewport()->grab().toImage();
        EXPECT_EQ(hex(selected.pixelColor(4, 5)), hex(p.color(QPalette::Highlight)));
        area.SendScintilla(Sci::SCI_SETEMPTYSELECTION, 0ul);
    }
    QApplication::setPalette(before);
}

} // namespace
