#include "ErrorDisplay.h"

#include "platform/Failure.h"

#include <exception>
#include <new>

namespace app {

std::string withFinalPeriod(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

std::optional<std::string> failureOf(const std::function<void()>& handler) {
    std::string message;
    try {
        handler();
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        message = platform::Failure::outOfMemory().what();
    } catch (const std::exception& e) {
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
