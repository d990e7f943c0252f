#pragma once
// Collects the trace lines written while the object lives (instead of printing
// them), with and without their "<file>:<line>: " origin.

#include <string>
#include <vector>

#include "runtime/Trace.h"

namespace testing_support {

class TraceCapture {
 public:
  TraceCapture() {
    rt::setTraceSink([this](const std::string& line) { lines_.push_back(line); });
  }
  ~TraceCapture() { rt::setTraceSink({}); }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // The messages: each line without its origin.
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& l : lines_) {
      size_t colon = l.find(": ");
      out.push_back(colon == std::string::npos ? l : l.substr(colon + 2));
    }
    return out;
  }
  bool contains(const std::string& message) const {
    for (const auto& m : messages())
      if (m == message) return true;
    return false;
  }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace testing_support
