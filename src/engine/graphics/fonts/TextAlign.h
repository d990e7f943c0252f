#pragma once
// The alignment codes of text labels.

#include <cstdint>

#include "runtime/Reflect.h"

namespace com::quentyl::graphics::fonts {

class TextAlign : public rt::Object {
  RT_OBJECT(TextAlign)
 public:
  static constexpr int32_t LEFT = 1;
  static constexpr int32_t RIGHT = 2;
  static constexpr int32_t CENTER = 3;
};

}  // namespace com::quentyl::graphics::fonts
