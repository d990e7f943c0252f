#pragma once
// The trace line: "<source file base name>:<line>: <message>" on standard output.

#include <functional>
#include <string>

#include "runtime/Value.h"

namespace rt {

std::string formatTrace(const Value& message, const char* file, int line);
void trace(const Value& message, const char* file = nullptr, int line = 0);

// Tests capture trace lines by installing a sink; an empty sink restores standard output.
using TraceSink = std::function<void(const std::string& line)>;
void setTraceSink(TraceSink sink);

}  // namespace rt

#define RT_TRACE(msg) ::rt::trace(::rt::Value(msg), __FILE__, __LINE__)
