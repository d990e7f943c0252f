/*
 * Wraps each Ease in a shared object that scripts can hold, and reads an ease back from either
 * such an object or a curve name.
 */
#include "platform/tween/EasingValue.h"

#include <array>
#include <memory>

namespace platform {

RT_REFLECT(EasingObject, "platform.tween.Easing", rt::Object) { c.noFactory(); }

std::string EasingObject::toString() const { return std::string(easeName(ease)); }

rt::Value easingValue(Ease e) {
  // One object per curve is built on the first call and reused after that, so the same Ease always
  // gives the same shared object.
  static const auto objects = [] {
    std::array<std::shared_ptr<EasingObject>, kEaseCount> all;
    for (int i = 0; i < kEaseCount; ++i) all[i] = std::make_shared<EasingObject>(static_cast<Ease>(i));
    return all;
  }();
  return rt::Value(objects[static_cast<size_t>(e)]);
}

std::optional<Ease> easingOf(const rt::Value& v) {
  if (auto obj = v.as<EasingObject>()) return obj->ease;
  // Unknown names give nothing, as do values that are neither an easing object nor a string.
  if (v.isString()) return easeByName(v.str());
  return std::nullopt;
}

}  // namespace platform
