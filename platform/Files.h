#pragma once
// Whole-file reads and atomic whole-file writes. Failures raise platform::Failure
// with the message that names the file.

#include <string>
#include <string_view>

namespace platform {

// Reads every byte of a regular file. Throws "Cannot open file <shownPath>",
// shownPath being the path as the user should see it (path when empty), with
// ": it is not a regular file" added for a pipe, a device or a socket, which it
// neither waits for nor reads.
std::string readWholeFile(const std::string& path, const std::string& shownPath = {});

// Replaces path with bytes so that the previous file stays whole on any failure:
// the bytes go to a temporary file in the same folder, which is flushed and then
// renamed over the target. A symbolic link is followed and its target replaced.
// Throws "Cannot create file <path>" when the target cannot be written and
// "Stream write error" when the file system takes fewer bytes than given.
void writeFileAtomically(const std::string& path, std::string_view bytes,
                         const std::string& shownPath = {});

} // namespace platform
