#include "runtime/ClassValue.h"

namespace rt {

RT_REFLECT(ClassValue, "ClassValue", Object) {
  c.field("name", &ClassValue::name).field("isEnum", &ClassValue::isEnum);
}

}  // namespace rt
