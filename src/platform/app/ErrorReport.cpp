/*
 * Joins the error's text and the stack's formatted text with a newline when both are present, then
 * ends with one newline.
 */
#include "platform/app/ErrorReport.h"

namespace platform {

std::string formatUncaughtError(const rt::Value& error, const rt::CallStack* stack) {
  std::string out = error.isNull() ? std::string() : error.toString();
  if (stack && !stack->empty()) {
    if (!out.empty()) out += '\n';
    out += stack->format();
  }
  out += '\n';
  return out;
}

}  // namespace platform
