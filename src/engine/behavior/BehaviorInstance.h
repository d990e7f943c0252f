#pragma once
// The configured values of one behaviour attached to an actor type, a scene or a
// placed actor: attribute id text -> a text, a list or a text-keyed map.

#include <cstdint>

#include "runtime/OrderedMap.h"
#include "runtime/Reflect.h"

namespace com::quentyl::behavior {

class BehaviorInstance : public rt::Object {
  RT_OBJECT(BehaviorInstance)
 public:
  BehaviorInstance() = default;
  BehaviorInstance(int32_t behaviorID, rt::StringMapPtr values) : behaviorID(behaviorID), values(std::move(values)) {}

  int32_t behaviorID = 0;
  rt::StringMapPtr values;
  bool enabled = true;
};

using BehaviorInstancePtr = std::shared_ptr<BehaviorInstance>;

}  // namespace com::quentyl::behavior
