#include "SessionFile.h"

#include "lists/ListFile.h"
#include "platform/Failure.h"
#include "platform/FileSystem.h"
#include "platform/Files.h"

#include <algorithm>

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
    for (const std::string* field :
         {&t.baseName, &t.prefix1, &t.suffix1, &t.prefix2, &t.suffix2, &t.prefix3, &t.suffix3})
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
    std::string* fields[] = {&t.baseName, &t.prefix1, &t.suffix1, &t.prefix2,
                             &t.suffix2,  &t.prefix3, &t.suffix3};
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

// The user knows the file by its name alone; the messages name it that way.
std::optional<SessionFile> readSessionFile(const std::string& directory) {
    const std::string path = sessionFilePath(directory);
    if (!platform::fileExists(path))
        return std::nullopt;
    const lists::ListDocument file = lists::readListFile(path, std::string(sessionFileName));
    return SessionFile{lists::LineList::fromSplitText(lists::splitLines(file.text)),
                       {file.format.encoding, file.format.byteOrderMark}};
}

void writeSessionFile(const std::string& directory, const lists::LineList& lines,
                      lists::DetectedEncoding encoding) {
    const std::string text = lines.Text();
    std::string bytes;
    if (encoding.byteOrderMark)
        bytes.append(platform::byteOrderMark(encoding.encoding));
    if (platform::encode(encoding.encoding, text, bytes))
        bytes = text; // UTF-8 keeps every character, and the next start reads it so
    platform::writeFileAtomically(sessionFilePath(directory), bytes, std::string(sessionFileName));
}

} // namespace tree
