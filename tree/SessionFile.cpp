#include "SessionFile.h"

#include "lists/ListFile.h"
#include "platform/Failure.h"
#include "platform/FileSystem.h"
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>

namespace tree {
namespace {

std::string oneLine(std::string field) {
    std::replace_if(
        field.begin(), field.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return field;
}

} // namespace

lists::LineList sessionLines(const TreeTemplate& t) {
    lists::LineList buffer;
    for (const std::string* field : t.fields())
        buffer.Add(oneLine(*field));
    const int n = t.level2.Count();
    for (int i = 0; i < n; ++i)
        buffer.Add(t.level2.Strings(i));
    buffer.Add(std::string(separatorLine));
    const int m = t.level3.Count();
    for (int j = 0; j < m; ++j)
        buffer.Add(t.level3.Strings(j));
    return buffer;
}

bool applySessionLines(const lists::LineList& lines, TreeTemplate& t) {
    const int c = lines.Count();
    if (c < 3)
        return false;
    const auto fields = t.fields();
    for (int k = 0; k < 7; ++k)
        *fields[k] = lines.Strings(k);
    t.level2.Clear();
    t.level3.Clear();
    int i = 7;
    for (; i < c; ++i) {
        if (lines.Strings(i) == separatorLine)
            break;
        t.level2.Add(lines.Strings(i));
    }
    for (int j = i + 1; j < c; ++j)
        t.level3.Add(lines.Strings(j));
    return true;
}

std::string sessionFilePath(const std::string& directory) {
    if (directory.empty())
        return std::string(sessionFileName);
    return directory + (directory.ends_with('/') ? "" : "/") + std::string(sessionFileName);
}

std::optional<SessionTexts> sessionTexts(std::string_view text) {
    // The next line of text from at, moving at past its break.
    size_t at = 0;
    auto nextLine = [&]() -> std::optional<std::string_view> {
        if (at >= text.size())
            return std::nullopt;
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        return line;
    };
    // A list area's text of the lines in [from, to): an LF after the last too.
    auto areaText = [&](size_t from, size_t to) {
        std::string area(text.substr(from, to - from));
        if (!area.empty() && area.back() != '\n')
            area += '\n';
        return area;
    };
    SessionTexts texts;
    int count = 0;
    for (std::string& field : texts.fields)
        if (const auto line = nextLine()) {
            field = *line;
            ++count;
        }
    if (count < 3)
        return std::nullopt;
    const size_t level2 = std::min(at, text.size());
    while (const auto line = nextLine()) {
        if (*line == separatorLine) {
            const size_t separator = static_cast<size_t>(line->data() - text.data());
            texts.level2 = areaText(level2, separator);
            texts.level3 = areaText(std::min(at, text.size()), text.size());
            return texts;
        }
    }
    texts.level2 = areaText(level2, text.size());
    return texts;
}

// The user knows the file by its name alone; the messages name it that way.
std::optional<SessionText> readSessionText(const std::string& directory) {
    const std::string path = sessionFilePath(directory);
    if (!platform::fileExists(path))
        return std::nullopt;
    lists::ListDocument file = lists::readListFile(path, std::string(sessionFileName));
    return SessionText{std::move(file.text), file.format};
}

std::optional<SessionFile> readSessionFile(const std::string& directory) {
    const std::optional<SessionText> session = readSessionText(directory);
    if (!session)
        return std::nullopt;
    return SessionFile{lists::LineList::fromSplitText(lists::splitLines(session->text)),
                       session->encoding};
}

std::string keepSessionFileAside(const std::string& directory) {
    const std::string path = sessionFilePath(directory);
    if (!platform::fileExists(path))
        return {};
    const std::string backup = std::string(sessionFileName) + ".bak";
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? backup : backup + "." + std::to_string(n);
        const std::string folder = path.substr(0, path.size() - sessionFileName.size());
        const int error = platform::moveFile(path, folder + name);
        if (error == 0)
            return name;
        if (error != EEXIST || n == 1000)
            throw platform::Failure::cannotCreate(name, error);
    }
}

namespace {

constexpr platform::Encoding Utf8 = platform::Encoding::Utf8;

// Whether the next start would take these bytes, without a mark, for UTF-8
// text that starts where they start (a U+FEFF first would be taken for a mark).
bool readAsUtf8(std::string_view bytes) {
    try {
        const platform::TextEncoding found = lists::detectEncoding(
            bytes, std::string(sessionFileName), platform::legacyEncodingFromEnvironment());
        return found.encoding == Utf8 && !found.byteOrderMark;
    } catch (const platform::Failure&) {
        return false; // NUL bytes: refused either way, and kept aside at the next start
    }
}

} // namespace

std::string sessionFileBytes(const lists::LineList& lines, platform::TextEncoding encoding) {
    const std::string text = lines.Text(); // CR LF breaks already
    std::string bytes;
    if (lists::ListFileEncoder(encoding).append(text, bytes)) {
        // UTF-8 keeps every character. Stray bytes among them could make the
        // next start take the file for a legacy page, a first U+FEFF for a
        // mark: then a mark of its own says UTF-8.
        bytes = readAsUtf8(text) ? std::string() : std::string(platform::byteOrderMark(Utf8));
        bytes += text;
    }
    return bytes;
}

void writeSessionFile(const std::string& directory, const lists::LineList& lines,
                      platform::TextEncoding encoding) {
    platform::writeFileAtomically(sessionFilePath(directory), sessionFileBytes(lines, encoding),
                                  std::string(sessionFileName));
}

} // namespace tree
