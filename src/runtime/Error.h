#pragma once
// Errors carry any value; text errors are told apart because the engine catches
// only those where it expects failures. Each error keeps the call stack where it was
// made, for the report of an error that nobody catches.

#include <exception>
#include <string>

#include "runtime/CallStack.h"
#include "runtime/Value.h"

namespace rt {

class Error : public std::exception {
 public:
  explicit Error(Value v) : value_(std::move(v)), what_(value_.toString()), stack_(CallStack::capture()) {}
  const Value& value() const { return value_; }
  const CallStack& stack() const { return *stack_; }
  bool isText() const { return value_.isString(); }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  Value value_;
  std::string what_;
  CallStackPtr stack_;
};

[[noreturn]] inline void throwText(std::string message) { throw Error(Value(std::move(message))); }

}  // namespace rt
