/*
 * Registers Shape for reflection with a read-only graphics property.
 */
#include "platform/display/Shape.h"

namespace platform {

RT_REFLECT(Shape, "platform.display.Shape", DisplayObject) { c.property("graphics", &Shape::graphicsPtr, nullptr); }

}  // namespace platform
