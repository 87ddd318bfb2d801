#pragma once
// The default error display: the one place where an error that escapes a
// handler is caught and shown. Handlers themselves catch nothing.

#include "platform/Dialogs.h"

#include <functional>
#include <optional>
#include <string>

namespace app {

// The message as the error box shows it: a "." is added when the last byte is
// above "." (byte value 46), so "file." stays and "file" becomes "file.".
std::string withFinalPeriod(std::string message);

// Runs a handler; the message of an error escaping it as the error box shows
// it, or nothing when the handler ended well.
std::optional<std::string> failureOf(const std::function<void()>& handler);

// Runs a handler; an error escaping it is shown in the error box. False when
// the handler ended with an error.
bool runHandler(platform::Dialogs& dialogs, const std::function<void()>& handler);

} // namespace app
