#include "runtime/Trace.h"

#include <cstdio>
#include <cstring>

namespace rt {
namespace {
TraceSink& sink() {
  static TraceSink s;
  return s;
}
}  // namespace

// For example, "src/a/b.cpp", 12, "hi" gives "b.cpp:12: hi", and a null or empty file gives "?:0:
// hi".
std::string formatTrace(const Value& message, const char* file, int line) {
  std::string out;
  if (file && *file) {
    const char* base = std::strrchr(file, '/');
    out = base ? base + 1 : file;
    out += ":" + std::to_string(line);
  } else {
    out = "?:0";
  }
  out += ": ";
  out += message.toString();
  return out;
}

void trace(const Value& message, const char* file, int line) {
  std::string text = formatTrace(message, file, line);
  if (sink()) {
    sink()(text);
    return;
  }
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void setTraceSink(TraceSink s) { sink() = std::move(s); }

}  // namespace rt
