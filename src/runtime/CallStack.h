#pragma once
// The call stack at the point an error was made: return addresses captured cheaply
// when the error is constructed, turned into text only when someone reports it.

#include <memory>
#include <string>
#include <vector>

namespace rt {

class CallStack {
 public:
  // The caller's stack.
  static std::shared_ptr<const CallStack> capture();

  bool empty() const { return frames_.empty(); }
  size_t size() const { return frames_.size(); }
  // One line per frame, innermost first: "Called from <function>" (or the module and
  // offset when the function's name is not known), each ending in a newline. The
  // frames of capturing and of making the error are left out.
  std::string format() const;

 private:
  std::vector<void*> frames_;
};

using CallStackPtr = std::shared_ptr<const CallStack>;

}  // namespace rt
