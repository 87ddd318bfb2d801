#include "ListDocument.h"

namespace lists {

std::string describeEncoding(platform::Encoding encoding, bool byteOrderMark) {
    std::string name = platform::encodingName(encoding);
    if (byteOrderMark)
        name += " con BOM";
    return name;
}

std::string describeFormat(const ListFormat& format) {
    return describeEncoding(format.encoding, format.byteOrderMark) +
           (format.lineBreak == LineBreak::CrLf ? ", CR LF" : ", LF");
}

} // namespace lists
