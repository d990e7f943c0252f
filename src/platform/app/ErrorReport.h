#pragma once
// The standard-error report of an error that nobody caught: the error's text (none
// for a null or empty error), then its call stack, then a newline (only the newline
// when no stack is known).

#include <string>

#include "runtime/CallStack.h"
#include "runtime/Value.h"

namespace platform {

std::string formatUncaughtError(const rt::Value& error, const rt::CallStack* stack);

}  // namespace platform
