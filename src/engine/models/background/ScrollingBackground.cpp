/*
 * Registers the two scroll velocities for reflection, in addition to the fields ImageBackground
 * registers.
 */
#include "engine/models/background/ScrollingBackground.h"

namespace com::quentyl::models::background {

RT_REFLECT(ScrollingBackground, "com.quentyl.models.background.ScrollingBackground", ImageBackground) {
  c.field("xVelocity", &ScrollingBackground::xVelocity).field("yVelocity", &ScrollingBackground::yVelocity);
}

}  // namespace com::quentyl::models::background
