/*
 * Opens a named list, or standard input for "-", as a descriptor and reads it in one of two ways.
 * An owned regular file is rereadable: a first pass detects its encoding and the text is then read
 * again from the start. Any other input is read into memory once, and that held copy serves both
 * detection and decoding. Callers pass the same held string to inputEncoding and then to
 * readThrough. inputEncoding fills the string only for inputs that cannot be reread.
 */
#include "Input.h"

#include "lists/ListFile.h"
#include "platform/Failure.h"
#include "platform/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

// Standard input is used as it is and marked not owned, so the destructor leaves it open. Any
// other name is opened read-only with close-on-exec.
Input::Input(const std::string& name)
    : shown_(shownName(name)),
      fd_(name == standardInputName ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC)),
      owned_(name != standardInputName) {
    if (fd_ < 0)
        throw platform::Failure::cannotOpen(shown_, errno);
}

Input::~Input() {
    if (owned_)
        ::close(fd_);
}

std::string Input::shownName(const std::string& name) {
    return name == standardInputName ? "(standard input)" : name;
}

// Standard input is never rereadable, even when redirected from a file, because it is not owned. A
// failed fstat also counts as not rereadable.
bool Input::rereadable() const {
    struct stat st {};
    return owned_ && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
}

std::string readInput(const Input& input, const Command& command) {
    std::string bytes;
    if (input.rereadable())
        return platform::readAllFrom(input.fd(), input.shown());
    const bool utf16 = command.encoding && (*command.encoding == platform::Encoding::Utf16Le ||
                                            *command.encoding == platform::Encoding::Utf16Be);
    lists::EncodingDetector detector;
    // After each block, refuseEarly gets the input's name, except when a UTF-16 encoding was
    // chosen or lines end at NUL, where NUL bytes belong to the text.
    platform::readInBlocks(input.fd(), input.shown(), [&](std::string_view block) {
        bytes.append(block);
        detector.feed(block);
        if (!utf16 && !command.zeroTerminated)
            detector.refuseEarly(input.shown());
    });
    return bytes;
}

platform::TextEncoding inputEncoding(const Input& input, const Command& command,
                                     std::optional<std::string>& held) {
    // A stream cannot be rewound after detection, so it is read whole into held here. An encoding
    // named on the command line is still checked against those bytes.
    if (!input.rereadable()) {
        held = readInput(input, command);
        return command.encoding ? lists::chosenEncoding(*command.encoding, *held)
                                : lists::detectEncoding(*held, input.shown(),
                                                        platform::legacyEncodingFromEnvironment());
    }
    if (command.encoding) {
        // pread leaves the file offset unmoved, so no rewind is needed. Three bytes cover the
        // byte-order marks.
        char start[3];
        const ssize_t got = ::pread(input.fd(), start, sizeof start, 0);
        return lists::chosenEncoding(*command.encoding,
                                     std::string_view(start, got > 0 ? size_t(got) : 0));
    }
    lists::EncodingDetector detector;
    platform::readInBlocksWhile(input.fd(), input.shown(), [&](std::string_view block) {
        detector.feed(block);
        return !detector.markFound(); // a byte-order mark settles it
    });
    // The offset goes back to zero so readThrough starts at the first byte. A failed seek is
    // reported as a failure to open.
    if (::lseek(input.fd(), 0, SEEK_SET) != 0)
        throw platform::Failure::cannotOpen(input.shown(), errno);
    return detector.result(input.shown(), platform::legacyEncodingFromEnvironment());
}

void readThrough(const Input& input, const std::optional<std::string>& held,
                 const std::function<void(std::string_view)>& take) {
    // Held bytes go to take in one piece; otherwise the descriptor is read in blocks from its
    // current offset.
    if (held)
        take(*held);
    else
        platform::readInBlocks(input.fd(), input.shown(), take);
}

} // namespace cli
