#pragma once
// Functions as values. A function has identity: the same function object compares
// equal to itself, and two bindings of the same method to the same object compare
// equal, so listener lists can find and remove them.

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "runtime/Value.h"

namespace rt {

using Args = std::span<const Value>;

class Function {
 public:
  using Impl = std::function<Value(Args)>;

  explicit Function(Impl impl, const void* target = nullptr, const void* method = nullptr)
      : impl_(std::move(impl)), target_(target), method_(method) {}

  Value call(Args args) const { return impl_(args); }
  template <class... A>
  Value operator()(A&&... a) const {
    std::array<Value, sizeof...(A)> args{Value(std::forward<A>(a))...};
    return impl_(Args(args.data(), args.size()));
  }

  // Same function object, or the same method bound to the same object.
  bool equals(const Function& o) const {
    return this == &o || (method_ != nullptr && method_ == o.method_ && target_ == o.target_);
  }
  const void* target() const { return target_; }

 private:
  Impl impl_;
  const void* target_;
  const void* method_;
};

inline bool sameFunction(const FunctionPtr& a, const FunctionPtr& b) {
  if (a == b) return true;
  if (!a || !b) return false;
  return a->equals(*b);
}

inline FunctionPtr makeFunction(Function::Impl impl) { return std::make_shared<Function>(std::move(impl)); }

}  // namespace rt
