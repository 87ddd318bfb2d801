#pragma once
// What a user sees of a list area after a fill: tests scroll an area away from
// its start as a user leaves it, fill it, and expect it shown from the start.

#include "widgets/ListArea.h"

#include <Qsci/qsciscintillabase.h>

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// count lines "<word>0", "<word>1", ..., each ended by LF.
inline std::string numberedLines(const char* word, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += word + std::to_string(i) + "\n";
    return text;
}

// The area scrolled far down and to the right, with the caret there.
inline void scrollFarDown(widgets::ListArea& area) {
    using Sci = QsciScintillaBase;
    const long lines = area.SendScintilla(Sci::SCI_GETLINECOUNT);
    area.SendScintilla(Sci::SCI_GOTOLINE, static_cast<unsigned long>(lines - 2));
    area.SendScintilla(Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(lines - 10));
    area.SendScintilla(Sci::SCI_SETXOFFSET, 40ul);
    ASSERT_GT(area.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE), 100);
}

// The first line at the top, no horizontal scroll, the caret and anchor at 0.
inline void expectShownFromTheStart(const widgets::ListArea& area) {
    using Sci = QsciScintillaBase;
    EXPECT_EQ(area.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE), 0);
    EXPECT_EQ(area.SendScintilla(Sci::SCI_GETXOFFSET), 0);
    EXPECT_EQ(area.SendScintilla(Sci::SCI_GETCURRENTPOS), 0);
    EXPECT_EQ(area.SendScintilla(Sci::SCI_GETANCHOR), 0);
}

} // namespace testing_support
