#pragma once
// "This control stands here, with this parent, kind and caption": one row of a
// form table and the check that the window matches it.

#include "support/Captions.h"
#include "widgets/ListArea.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testing_support {

struct ControlRow {
    const char* name;
    const char* parent; // the parent's objectName
    const char* kind;   // a class the control is, e.g. "QLabel" or "widgets::ListArea"
    QString caption;    // what captionOf shows; a null string: not checked here
    QRect geometry;     // an empty one: a label, which takes the size of its caption
};

// The place of a label: its size follows its caption, so only the place is fixed.
inline QRect at(int x, int y) {
    return QRect(x, y, 0, 0);
}

inline void PrintTo(const ControlRow& row, std::ostream* os) {
    *os << row.name;
}

// "x,y WxH", so that a failed check reads as a place.
inline std::string placeText(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// Checks that the descendant of root called row.name matches the row; a list
// area must also pass expectListArea.
inline void expectControl(const QWidget& root, const ControlRow& row) {
    SCOPED_TRACE(row.name);
    auto* w = root.findChild<QWidget*>(QString::fromLatin1(row.name));
    ASSERT_NE(w, nullptr) << "no control named " << row.name;
    ASSERT_NE(w->parentWidget(), nullptr);
    EXPECT_EQ(w->parentWidget(), root.findChild<QWidget*>(QString::fromLatin1(row.parent)))
        << "the parent is " << w->parentWidget()->objectName().toStdString() << ", not "
        << row.parent;
    EXPECT_TRUE(w->inherits(row.kind)) << w->metaObject()->className() << ", not " << row.kind;
    if (!row.caption.isNull()) {
        const QString caption = captionOf(*w);
        EXPECT_EQ(caption, row.caption)
            << "\"" << caption.toStdString() << "\", not \"" << row.caption.toStdString() << "\"";
    }
    if (row.geometry.isEmpty()) {
        EXPECT_EQ(w->pos(), row.geometry.topLeft())
            << "at " << placeText(w->geometry()) << ", not at " << row.geometry.x() << ","
            << row.geometry.y();
    } else {
        EXPECT_EQ(w->geometry(), row.geometry)
            << "at " << placeText(w->geometry()) << ", not at " << placeText(row.geometry);
    }
    if (auto* area = qobject_cast<const widgets::ListArea*>(w)) {
        expectListArea(*area);
    }
}

} // namespace testing_support
