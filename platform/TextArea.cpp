#include "TextArea.h"

#include "TextCodec.h"
#include "lists/Parallel.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>
#include <iterator>

namespace platform {

lists::LineList readLines(const QPlainTextEdit& edit) {
    // toPlainText would turn no-break spaces into spaces; the raw text keeps
    // every character and marks block ends with the paragraph separator.
    const QString raw = edit.document()->toRawText();
    const auto* text = reinterpret_cast<const char16_t*>(raw.utf16());
    const auto n = static_cast<size_t>(raw.size());
    constexpr char16_t separator = QChar::ParagraphSeparator;

    // A line starts at 0 and after every separator. Each range of the text
    // converts the lines that start inside it, so large texts use every core.
    std::vector<std::vector<std::string>> parts(lists::rangeCount(n + 1));
    lists::forEachRange(n + 1, [&](size_t range, size_t begin, size_t end) {
        size_t start = begin;
        while (start > 0 && start <= n && text[start - 1] != separator)
            ++start;
        while (start < end && start <= n) {
            const auto* stop = std::find(text + start, text + n, separator);
            std::string line;
            encodeUtf16(
                std::u16string_view(text + start, static_cast<size_t>(stop - (text + start))),
                line);
            parts[range].push_back(std::move(line));
            start = static_cast<size_t>(stop - text) + 1;
        }
    });
    std::vector<std::string> lines = std::move(parts[0]);
    for (size_t r = 1; r < parts.size(); ++r)
        std::move(parts[r].begin(), parts[r].end(), std::back_inserter(lines));

    // The document always has one block; an empty last block is no line.
    const bool finalBreak = !lines.empty() && lines.back().empty();
    if (finalBreak)
        lines.pop_back();
    return lists::LineList(std::move(lines), finalBreak && !lines.empty());
}

void writeLines(QPlainTextEdit& edit, const lists::LineList& list) {
    // The text is decoded in ranges on every core, then joined once into the
    // string that fills the widget.
    const auto& lines = list.lines();
    std::vector<std::u16string> parts(lists::rangeCount(lines.size()));
    lists::forEachRange(lines.size(), [&](size_t range, size_t first, size_t last) {
        std::u16string& part = parts[range];
        for (size_t i = first; i < last; ++i) {
            if (i > 0)
                part.push_back(u'\n');
            decodeBytes(lines[i], part);
        }
    });
    if (list.finalBreak())
        parts.back().push_back(u'\n');
    qsizetype size = 0;
    for (const auto& part : parts)
        size += static_cast<qsizetype>(part.size());
    QString text(size, Qt::Uninitialized);
    auto* to = reinterpret_cast<char16_t*>(text.data());
    for (const auto& part : parts)
        to = std::copy(part.begin(), part.end(), to);
    edit.setPlainText(text);
}

} // namespace platform
