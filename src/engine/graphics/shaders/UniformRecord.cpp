/*
 * Exposes id and value as named fields; tweens move value by that name.
 */
#include "engine/graphics/shaders/UniformRecord.h"

namespace com::quentyl::graphics::shaders {

RT_REFLECT(UniformRecord, "com.quentyl.graphics.shaders.UniformRecord", rt::Object) {
  c.field("id", &UniformRecord::id).field("value", &UniformRecord::value);
}

}  // namespace com::quentyl::graphics::shaders
