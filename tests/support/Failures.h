#pragma once
// The one way tests expect a failure: the exact message of the platform::Failure
// that a call throws, compared with EXPECT_EQ where the test stands.

#include "platform/Failure.h"

#include <exception>
#include <string>

namespace testing_support {

// The message of the platform::Failure that f throws. When f ends normally or
// throws anything else, a text that names that, which no expected message equals.
template <class F> std::string failureOf(F&& f) {
    try {
        f();
    } catch (const platform::Failure& failure) {
        return failure.what();
    } catch (const std::exception& other) {
        return std::string("not a platform::Failure: ") + other.what();
    }
    return "no failure";
}

} // namespace testing_support
