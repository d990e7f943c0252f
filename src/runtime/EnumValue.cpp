/*
 * Registers EnumValue's three fields for reflection and renders the value as text.
 */
#include "runtime/EnumValue.h"

namespace rt {

RT_REFLECT(EnumValue, "EnumValue", Object) {
  c.field("enumName", &EnumValue::enumName)
      .field("constructor", &EnumValue::constructor)
      .field("args", &EnumValue::args);
}

std::string EnumValue::toString() const {
  // An argument list prints with no spaces, as Some(3,x); a null or empty one gives just the name.
  if (!args || args->empty()) return constructor;
  std::string out = constructor + "(";
  for (size_t i = 0; i < args->items.size(); ++i) out += (i ? "," : "") + args->items[i].toString();
  return out + ")";
}

}  // namespace rt
