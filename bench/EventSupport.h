#pragma once
// What the window and list-area benchmarks both do to a Qt program: let it
// finish what it queued, type into it, and read its memory.

#include <QString>
#include <Qt>

#include <vector>

class QWidget;

namespace bench {

// Lets the window do what it queued: layout, scroll bars, painting.
void settle();

// A key typed into the widget where its caret is, as the keyboard sends it.
void pressKey(QWidget* widget, Qt::Key key, const QString& text);

// The middle value; 0 for none.
double median(std::vector<double> values);

// The present resident size of the process, and its largest since the start
// or the last resetPeak().
long long residentKb();
long long peakKb();
void resetPeak();

} // namespace bench
