/*
 * Builds the names a person reads for a list's encoding and format, the format's name adding its
 * line break to the encoding's.
 */
#include "ListDocument.h"

namespace lists {

std::string describeEncoding(const platform::TextEncoding& encoding) {
    std::string name = platform::encodingName(encoding.encoding);
    if (encoding.byteOrderMark)
        name += " con BOM";
    return name;
}

std::string describeFormat(const ListFormat& format) {
    // A ListFormat is a TextEncoding, so describeEncoding takes it whole; every break other than
    // CrLf is named LF.
    return describeEncoding(format) + (format.lineBreak == LineBreak::CrLf ? ", CR LF" : ", LF");
}

} // namespace lists
