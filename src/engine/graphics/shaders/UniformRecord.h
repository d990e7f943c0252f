#pragma once
// The value of one float uniform of a pass: its location in the program and the value
// sent at every drawing. Tweens move `value` by name.

#include <cstdint>
#include <memory>

#include "runtime/Reflect.h"

namespace com::quentyl::graphics::shaders {

class UniformRecord : public rt::Object {
  RT_OBJECT(UniformRecord)
 public:
  UniformRecord() = default;
  UniformRecord(int32_t id_, double value_) : id(id_), value(value_) {}

  int32_t id = -1;
  double value = 0;
};

using UniformRecordPtr = std::shared_ptr<UniformRecord>;

}  // namespace com::quentyl::graphics::shaders
