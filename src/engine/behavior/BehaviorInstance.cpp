/*
 * Registers the behaviorID, values and enabled fields for scripts under the class's qualified
 * name.
 */
#include "engine/behavior/BehaviorInstance.h"

namespace com::quentyl::behavior {

RT_REFLECT(BehaviorInstance, "com.quentyl.behavior.BehaviorInstance", rt::Object) {
  c.field("behaviorID", &BehaviorInstance::behaviorID)
      .field("values", &BehaviorInstance::values)
      .field("enabled", &BehaviorInstance::enabled);
}

}  // namespace com::quentyl::behavior
