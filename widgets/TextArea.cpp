#include "TextArea.h"

#include "platform/TextCodec.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace widgets {

using platform::fromQString;
using platform::toQString;

std::string readText(const QPlainTextEdit& edit) {
    // toPlainText would turn no-break spaces into spaces; the raw text keeps
    // every character and marks block ends with the paragraph separator. A
    // separator typed inside a line is escaped by the codec, so every one here
    // is a line break.
    QString raw = edit.document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return fromQString(raw);
}

void writeText(QPlainTextEdit& edit, std::string_view text) {
    edit.setPlainText(toQString(text));
}

} // namespace widgets
