#pragma once
// The one error type of the program: an operation that could not be done. It
// carries the window's message and the command line's, which quotes the path.
// Each message has one factory, which takes a path as the user should see it
// and, where the system said why, errno; both messages then end with the
// system's reason after a colon. The window's message is kept in parts too, so
// that the window can show it in the user's language (see Translation.h).

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Failure : public std::runtime_error {
  public:
    // A value put into a message: shown as it is, or a word the catalogue
    // translates, or a count that takes the language's thousands separator.
    struct Argument {
        enum class Kind { Verbatim, Word, Count };
        std::string text;
        Kind kind = Kind::Verbatim;
    };
    // The window's message in parts: an English text with %1, %2... for the
    // arguments, then the reason (the program's own, or errno's) after ": ".
    struct Parts {
        const char* source = "";
        std::vector<Argument> arguments;
        const char* reason = nullptr; // the program's own reason, English
        int error = 0;                // the system's reason, when reason is null
    };

    static Failure cannotOpen(const std::string& path, int error = 0) {
        return Failure({"Cannot open file %1", {{path}}, nullptr, error}, "cannot open", path);
    }
    static Failure notRegularFile(const std::string& path) {
        return Failure({"Cannot open file %1", {{path}}, notRegularReason}, "cannot open", path);
    }
    static Failure cannotCreate(const std::string& path, int error = 0) {
        return Failure({"Cannot create file %1", {{path}}, nullptr, error}, "cannot create", path);
    }
    // Something that is no regular file (a device, a pipe) stands at path.
    static Failure cannotReplace(const std::string& path) {
        return Failure({"Cannot create file %1", {{path}}, notRegularReason}, "cannot create",
                       path);
    }
    // The file system took fewer bytes than given; path names the file written,
    // empty for standard output.
    static Failure streamWrite(const std::string& path = {}, int error = 0);
    // A file holding NUL bytes, which no line can carry.
    static Failure notAText(const std::string& path) {
        return Failure(
            {"Cannot open file %1", {{path}}, "it holds NUL bytes and is not a text file"},
            "cannot open", path);
    }
    // The same, found by the encoding's detection: the file may still be
    // UTF-16, read when the command line is told so.
    static Failure notATextNorUtf16(const std::string& path);
    // Text that a file's encoding cannot hold: nothing is written. The line is
    // the text's, or that of the list file path when one is given; character
    // as platform::describeCharacter names it.
    static Failure unencodable(size_t line, const std::string& character,
                               const std::string& encoding, const std::string& path = {});
    static Failure outOfMemory() { return Failure({"Out of memory", {}}, "out of memory"); }
    // A file larger than the memory that is left.
    static Failure notEnoughMemory(const std::string& path) {
        return Failure({"Cannot open file %1", {{path}}, "not enough memory"}, "cannot open", path);
    }
    // A task ("sort", a word the catalogue knows) that ran out of memory, with
    // the size of what it worked on: "Not enough memory to sort 10,000,000
    // lines (350 MB)".
    static Failure notEnoughMemory(std::string_view task, size_t lines, size_t bytes);
    static Failure noCollator() {
        return Failure({"No collator available", {}}, "no collator available");
    }

    // The window's message in English; Translation.h gives it in the user's
    // language.
    const Parts& parts() const { return parts_; }
    // The message as the command line prints it after "tarnel: ", on one line:
    // "cannot create 'out.txt': Permission denied".
    const std::string& commandLineMessage() const { return commandLine_; }

  private:
    static constexpr const char* notRegularReason = "it is not a regular file";
    Failure(Parts parts, std::string commandLine);
    Failure(Parts parts, std::string_view what, const std::string& path);

    Parts parts_;
    std::string commandLine_;
};

// The window's message of parts in English, with a reason after ": " when one
// is known.
std::string englishMessage(const Failure::Parts& parts);

// The system's reason for an error number in English (the C locale's), whatever
// the process's locale.
std::string englishReason(int error);

// A path quoted as a shell would take it back, on one line: 'a b', "it's",
// 'a'$'\n''b' for a line break inside.
std::string quotedPath(std::string_view path);

} // namespace platform
