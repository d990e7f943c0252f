// Actor: the mouse over the actor. The hit test and the state machine that turns it
// into mouse state codes come with actor mouse support; until then no actor is under
// the mouse and the state stays where it is.

#include "engine/models/Actor.h"

namespace com::quentyl::models {

bool Actor::isMouseOver() { return false; }

}  // namespace com::quentyl::models
