#pragma once
// Private to the actor's implementation: walking the animations that filters and
// blend modes reach (those whose class is exactly SheetAnimation).

#include <string>
#include <typeinfo>

#include "engine/graphics/SheetAnimation.h"
#include "runtime/OrderedMap.h"

namespace com::quentyl::models::detail {

template <class F>
void eachSheet(const rt::StringMapPtr& animations, F&& f) {
  if (!animations) return;
  for (auto& [name, value] : *animations) {
    auto object = value.object();
    if (object && typeid(*object) == typeid(graphics::SheetAnimation))
      f(name, static_cast<graphics::SheetAnimation&>(*object));
  }
}

}  // namespace com::quentyl::models::detail
