#pragma once
// The text of a QPlainTextEdit as bytes with LF line breaks, read and written
// in one widget call each, whatever the number of lines.

#include <string>
#include <string_view>

class QPlainTextEdit;

namespace widgets {

// The widget's text; bytes survive the widget unchanged (see TextCodec).
std::string readText(const QPlainTextEdit& edit);

// Replaces the widget's whole text in one fill.
void writeText(QPlainTextEdit& edit, std::string_view text);

} // namespace widgets
