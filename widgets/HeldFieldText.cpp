/*
 * Texts longer than shownBytes are kept whole, and the edit shows a start cut at a character; text
 * returns the whole only while the edit shows that start unchanged.
 */
#include "HeldFieldText.h"

#include "platform/QtText.h"

#include <QLineEdit>

namespace widgets {

// Steps back from limit over up to three UTF-8 continuation bytes (10xxxxxx): when byte limit
// continues a character begun just before it, the cut comes before that start.
std::string_view cutAtCharacter(std::string_view text, size_t limit) {
    for (size_t back = 0; back < 4; ++back)
        if ((static_cast<unsigned char>(text[limit - back]) & 0xC0) != 0x80)
            return text.substr(0, limit - back);
    return text.substr(0, limit); // stray continuation bytes, shown one by one
}

void HeldFieldText::set(std::string_view text) {
    if (text.size() <= shownBytes) {
        whole_.clear();
        shown_.clear();
        edit_.setText(platform::toQString(text));
        return;
    }
    whole_.assign(text);
    shown_ = platform::toQString(cutAtCharacter(text, shownBytes));
    edit_.setText(shown_);
}

std::string HeldFieldText::text() const {
    const QString current = edit_.text();
    if (!whole_.empty() && current == shown_)
        return whole_;
    return platform::fromQString(current);
}

} // namespace widgets
