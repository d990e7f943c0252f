#include "engine/behavior/Attribute.h"

namespace com::quentyl::behavior {

RT_REFLECT(Attribute, "com.quentyl.behavior.Attribute", rt::Object) {
  c.field("ID", &Attribute::ID)
      .field("fieldName", &Attribute::fieldName)
      .field("fullName", &Attribute::fullName)
      .field("type", &Attribute::type)
      .field("value", &Attribute::value)
      .field("realValue", &Attribute::realValue)
      .field("hidden", &Attribute::hidden);
}

}  // namespace com::quentyl::behavior
