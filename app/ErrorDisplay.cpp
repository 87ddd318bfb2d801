/*
 * Runs a handler and turns any std::exception escaping it into a message ending in a period, shown
 * in the error box.
 */
#include "ErrorDisplay.h"

#include "platform/Failure.h"
#include "platform/Translation.h"

#include <exception>
#include <new>

namespace app {

std::string withFinalPeriod(std::string message) {
    // The cast makes bytes from 128 up count as above ".", so text ending in "ó" gains a period.
    // Text ending in ")" (41) or a space (32) does not.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

std::optional<std::string> failureOf(const std::function<void()>& handler) {
    std::string message;
    try {
        handler();
        return std::nullopt;
    } catch (const platform::Failure& failure) {
        message = platform::localMessage(failure); // in the user's language
    } catch (const std::bad_alloc&) {
        message = platform::localMessage(platform::Failure::outOfMemory());
    } catch (const std::exception& e) {
        // Other standard exceptions show their what() text as is.
        message = e.what();
    }
    return withFinalPeriod(std::move(message));
}

bool runHandler(platform::Dialogs& dialogs, const std::function<void()>& handler) {
    const std::optional<std::string> failure = failureOf(handler);
    if (failure)
        dialogs.showError(*failure);
    return !failure;
}

} // namespace app
