#include "TextArea.h"

#include "TextCodec.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace platform {

lists::LineList readLines(const QPlainTextEdit& edit) {
    // toPlainText would turn no-break spaces into spaces; the raw text keeps
    // every character and marks block ends with the paragraph separator.
    const QString raw = edit.document()->toRawText();
    std::vector<std::string> lines;
    std::string line;
    qsizetype start = 0;
    const qsizetype n = raw.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && raw[i] != QChar::ParagraphSeparator)
            continue;
        line.clear();
        encodeUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(raw.utf16()) + start,
                                        static_cast<size_t>(i - start)),
                    line);
        lines.push_back(line);
        start = i + 1;
    }
    // The document always has one block; an empty last block is no line.
    const bool finalBreak = !lines.empty() && lines.back().empty();
    if (finalBreak)
        lines.pop_back();
    return lists::LineList(std::move(lines), finalBreak && !lines.empty());
}

void writeLines(QPlainTextEdit& edit, const lists::LineList& list) {
    std::u16string text;
    const auto& lines = list.lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text.push_back(u'\n');
        decodeBytes(lines[i], text);
    }
    if (list.finalBreak())
        text.push_back(u'\n');
    edit.setPlainText(
        QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size())));
}

} // namespace platform
