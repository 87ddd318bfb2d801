#pragma once
// A list as the command line reads it: standard input or a file (a pipe or a
// device too), read whole or as it comes, and the encoding its bytes are in.

#include "Arguments.h"
#include "lists/EncodingDetection.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

// A list opened for reading. Throws platform::Failure when it cannot be opened.
class Input {
  public:
    // name: a file, or standardInputName.
    explicit Input(const std::string& name);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    int fd() const { return fd_; }
    // The name a failure shows: the file's, or "(standard input)".
    const std::string& shown() const { return shown_; }
    static std::string shownName(const std::string& name);
    // Whether the input can be read twice: a regular file.
    bool rereadable() const;

  private:
    std::string shown_;
    int fd_;
    bool owned_;
};

// Reads the input to its end. A stream such as /dev/zero may never end: as
// soon as its bytes so far hold a NUL and are not UTF-16 text, which is the
// only text a NUL belongs to, it is refused. A regular file ends; its
// encoding is judged whole.
std::string readInput(const Input& input, const Command& command);

// The encoding of a list that is to be read through once more: a regular file
// is read through first (only its start when the command names the encoding)
// and rewound; other input, which cannot be read twice, is read whole into
// held.
platform::TextEncoding inputEncoding(const Input& input, const Command& command,
                                     std::optional<std::string>& held);

// Hands the bytes of the input to take piece by piece: held, when the input
// was read whole, else the rest of the input as it comes.
void readThrough(const Input& input, const std::optional<std::string>& held,
                 const std::function<void(std::string_view)>& take);

} // namespace cli
