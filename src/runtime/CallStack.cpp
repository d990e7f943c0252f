#include "runtime/CallStack.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <cstring>

namespace rt {

namespace {

constexpr int kMaxFrames = 48;

// "module(symbol+0x1f) [0xaddr]" -> the demangled symbol, or the text unchanged.
std::string describe(const char* line) {
  const char* open = std::strchr(line, '(');
  const char* plus = open ? std::strchr(open, '+') : nullptr;
  if (!open || !plus || plus == open + 1) return line;
  std::string mangled(open + 1, plus);
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
  std::string out = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  return out;
}

// Frames of the error machinery itself, left out at the top of a report.
bool isErrorMachinery(const std::string& function) {
  for (const char* prefix : {"rt::CallStack::", "rt::Error::", "rt::throwText"})
    if (function.rfind(prefix, 0) == 0) return true;
  return false;
}

}  // namespace

std::shared_ptr<const CallStack> CallStack::capture() {
  auto stack = std::make_shared<CallStack>();
  void* frames[kMaxFrames];
  int n = ::backtrace(frames, kMaxFrames);
  if (n > 0) stack->frames_.assign(frames, frames + n);
  return stack;
}

std::string CallStack::format() const {
  std::string out;
  if (frames_.empty()) return out;
  char** symbols = ::backtrace_symbols(frames_.data(), static_cast<int>(frames_.size()));
  bool top = true;
  for (size_t i = 0; i < frames_.size(); ++i) {
    std::string function = symbols ? describe(symbols[i]) : std::string("?");
    // The first frames are backtrace's own (and a sanitizer's hook of it) and the
    // error's construction.
    if (top && (i == 0 || isErrorMachinery(function))) continue;
    top = false;
    out += "Called from ";
    out += function;
    out += '\n';
  }
  std::free(symbols);
  return out;
}

}  // namespace rt
