#pragma once
// The line list of a text area: read from and written to a QPlainTextEdit in
// one piece, so that a command costs one widget call however many lines it has.

#include "lists/LineList.h"

class QPlainTextEdit;

namespace platform {

// The lines of the widget's text, by the text area's rule (a final empty piece
// is no line). Bytes survive the widget unchanged (see TextCodec).
lists::LineList readLines(const QPlainTextEdit& edit);

// Replaces the widget's whole text with the list's text in one fill.
void writeLines(QPlainTextEdit& edit, const lists::LineList& list);

} // namespace platform
