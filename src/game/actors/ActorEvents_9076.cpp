/*
 * Picks up the hammer when the mouse listener reports state 5 over this actor, but only if
 * kit::canPickUp allows it.
 */
#include "game/actors/ActorEvents_9076.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/kit/Pickup.h"

namespace scripts {

using A = ActorEvents_9076;

void A::init() {
  // A weak pointer is captured so the listener does not keep the actor alive; once the actor is
  // gone, lock fails and nothing happens.
  std::weak_ptr<com::quentyl::models::Actor> weak = actor;
  addMouseOverActorListener(actor, rt::fn([weak](int32_t state) {
                              auto pickup = weak.lock();
                              if (state == 5 && pickup && kit::canPickUp(*pickup)) kit::pickUp(pickup, ITEM);
                            }));
}

RT_SCRIPT(A, "scripts.ActorEvents_9076", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts
