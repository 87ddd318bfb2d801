#pragma once
// What a control shows as its caption or initial content, whatever its kind,
// and the checks every list area of the form must pass.

#include "widgets/ListArea.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

inline QString captionOf(const QWidget& w) {
    if (auto* box = qobject_cast<const QGroupBox*>(&w))
        return box->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(&w))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(&w))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(&w))
        return edit->text();
    if (auto* area = qobject_cast<const widgets::ListArea*>(&w))
        return QString::fromUtf8(area->text().data(), static_cast<qsizetype>(area->text().size()));
    if (auto* text = qobject_cast<const QPlainTextEdit*>(&w))
        return text->toPlainText();
    return QStringLiteral("<no caption>");
}

// A list area: editable, no word wrap, no scroll bars.
inline void expectListArea(const widgets::ListArea& area) {
    EXPECT_FALSE(area.isReadOnly()) << area.objectName().toStdString();
    EXPECT_EQ(area.wrapMode(), QsciScintilla::WrapNone) << area.objectName().toStdString();
    EXPECT_EQ(area.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// The lines of a fixed text; the empty piece after the final break is no line.
inline std::vector<std::string> textLines(const QPlainTextEdit& text) {
    QStringList pieces = text.toPlainText().split(QLatin1Char('\n'));
    if (!pieces.isEmpty() && pieces.back().isEmpty())
        pieces.removeLast();
    std::vector<std::string> lines;
    for (const QString& piece : pieces)
        lines.push_back(piece.toStdString());
    return lines;
}

} // namespace testing_support
