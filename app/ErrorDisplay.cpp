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

bool runHandler(platform::Dialogs& dialogs, const std::function<void()>& handler) {
    std::string message;
    try {
        handler();
        return true;
    } catch (const std::bad_alloc&) {
        message = platform::Failure::outOfMemory().what();
    } catch (const std::exception& e) {
        message = e.what();
    }
    dialogs.showError(withFinalPeriod(message));
    return false;
}

} // namespace app
