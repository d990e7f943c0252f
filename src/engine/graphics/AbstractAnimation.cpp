/*
 * Registers the abstract animation type for scripts as a kind of Sprite.
 */
#include "engine/graphics/AbstractAnimation.h"

namespace com::quentyl::graphics {

RT_REFLECT(AbstractAnimation, "com.quentyl.graphics.AbstractAnimation", platform::Sprite) {}

}  // namespace com::quentyl::graphics
