// A list area reads on any desktop: its text, background, selection and caret
// come from the palette, also when the palette changes while it runs.

#include "widgets/IndicatorStyle.h"
#include "widgets/ListArea.h"
#include "widgets/RadioGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPalette>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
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

// The most a pixel of the indicator of button stands out from its window.
double indicatorContrast(QAbstractButton& button, bool radio) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect indicator = button.style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &button);
    const QImage image = button.grab().toImage();
    const QColor window = button.palette().color(QPalette::Window);
    double most = 1;
    for (int x = indicator.left(); x <= indicator.right(); ++x)
        for (int y = indicator.top(); y <= indicator.bottom(); ++y)
            most = std::max(most, contrast(image.pixelColor(x, y), window));
    return most;
}

// An unchecked radio button or check box shows its ring on a dark window (3:1,
// as a control's edge asks), where the style Qt falls back to draws it nearly
// black; on a light window it is drawn as that style draws it.
TEST(IndicatorColours, RadioRingsAndCheckBoxFramesStandOutOnADarkWindow) {
    QPalette light;
    light.setColor(QPalette::Window, QColor(0xf6, 0xf5, 0xf4));
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    const struct {
        const char* name;
        QPalette palette;
        bool radio;
        bool dark;
    } rows[] = {
        {"radio, dark", darkPalette(), true, true},
        {"check box, dark", darkPalette(), false, true},
        {"radio, light", light, true, false},
        {"check box, light", light, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
        widgets::IndicatorStyle ours(QStringLiteral("Fusion"));
        std::unique_ptr<QAbstractButton> button;
        if (row.radio)
            button = std::make_unique<QRadioButton>(QStringLiteral("Extraer"));
        else
            button = std::make_unique<QCheckBox>(QStringLiteral("Ignorar"));
        button->setPalette(row.palette);
        button->resize(120, 20);
        button->setStyle(plain.get());
        const double before = indicatorContrast(*button, row.radio);
        const QImage plainImage = button->grab().toImage();
        button->setStyle(&ours);
        if (row.dark) {
            EXPECT_LT(before, 3.0) << "the fault is shown";
            EXPECT_GE(indicatorContrast(*button, row.radio), 3.0);
        } else {
            EXPECT_TRUE(button->grab().toImage() == plainImage);
        }
        button->setStyle(nullptr);
    }
}

// Every item of a radio group lies inside its frame, below its caption, at
// the window's font: none sits on the frame's top line.
TEST(RadioGroupPlaces, ItemsLieInsideTheFrameBelowTheCaption) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStretch(QFont::Condensed);
    font.setPixelSize(11);
    widgets::RadioGroup group(QStringLiteral("Accion"),
                              {QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres"),
                               QStringLiteral("cuatro")},
                              nullptr);
    group.setFont(font);
    group.setGeometry(8, 344, 321, 89);
    group.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &group);
    const QRect inside = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxContents, &group);
    for (int i = 0; i < 4; ++i) {
        const QRect item = group.item(i)->geometry();
        EXPECT_TRUE(inside.contains(item)) << i;
        EXPECT_GT(item.top(), label.bottom()) << i;
    }
}

} // namespace
