#pragma once
// Easing curves as runtime values, for scripts that pass an easing around as any
// value: each curve has one shared object, and a value names a curve either by that
// object or by its name as text ("quadInOut").

#include <optional>

#include "platform/tween/Easing.h"
#include "runtime/Reflect.h"

namespace platform {

class EasingObject : public rt::Object {
  RT_OBJECT(EasingObject)
 public:
  explicit EasingObject(Ease e = Ease::Linear) : ease(e) {}
  std::string toString() const override;

  Ease ease;
};

// The one object of the curve (the same object on every call).
rt::Value easingValue(Ease e);
// The curve a value names; nothing for null, unknown names and other values.
std::optional<Ease> easingOf(const rt::Value& v);

}  // namespace platform
