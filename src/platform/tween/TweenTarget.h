#pragma once
// What a tween is keyed by: the object whose properties it drives. A reflected object
// is always keyed by its rt::Object address, however it is passed in, so that a
// tween started on an object and stopped through a pointer to a derived class finds
// each other. Other targets (engine values driven through setter callbacks) are
// keyed by the address given.

#include <memory>
#include <type_traits>

#include "runtime/Object.h"

namespace platform {

class TweenTarget {
 public:
  TweenTarget(const rt::Object& o) : key_(&o) {}
  template <class T>
  TweenTarget(const T* p) : key_(normalize(p)) {}
  template <class T>
  TweenTarget(const std::shared_ptr<T>& p) : key_(normalize(p.get())) {}

  const void* key() const { return key_; }
  friend bool operator==(TweenTarget a, TweenTarget b) { return a.key_ == b.key_; }

 private:
  template <class T>
  static const void* normalize(const T* p) {
    if constexpr (std::is_base_of_v<rt::Object, T>)
      return static_cast<const rt::Object*>(p);
    else
      return p;
  }
  const void* key_;
};

}  // namespace platform
