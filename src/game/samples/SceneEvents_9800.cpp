/*
 * Anchors every actor of BADGE_TYPE to the screen when the scene starts. It loops over a copy of
 * the actor list and skips any entry that is not an actor.
 */
#include "game/samples/SceneEvents_9800.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"

namespace scripts {

using com::quentyl::behavior::Script;

void SceneEvents_9800::init() {
  auto badges = Script::getActorsOfType(Script::getActorType(BADGE_TYPE))->copy();
  for (auto& v : badges->items)
    if (auto badge = v.as<com::quentyl::models::Actor>()) badge->anchorToScreen();
}

using S = SceneEvents_9800;
RT_SCRIPT(S, "scripts.SceneEvents_9800", com::quentyl::behavior::SceneScript) {}

}  // namespace scripts
