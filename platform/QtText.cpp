/*
 * Converts between kept bytes and Qt strings through the UTF-16 codec, in both directions.
 */
#include "QtText.h"

#include "TextCodec.h"

namespace platform {

QString toQString(std::string_view bytes) {
    std::u16string u;
    decodeBytes(bytes, u);
    // QString copies the decoded UTF-16 units; QChar and char16_t share one 16-bit layout.
    return QString(reinterpret_cast<const QChar*>(u.data()), static_cast<qsizetype>(u.size()));
}

std::string fromQString(QStringView text) {
    std::string out;
    encodeUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<size_t>(text.size())),
                out);
    return out;
}

} // namespace platform
