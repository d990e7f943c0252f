/*
 * Hands an actor type's graphics loading and unloading to its sprite, and registers the type's
 * reflected fields; bodyDef is not among them.
 */
#include "engine/models/actor/ActorType.h"

#include "engine/Data.h"
#include "engine/models/actor/Sprite.h"

namespace com::quentyl::models::actor {

void ActorType::loadGraphics() {
  // When the lookup by spriteID yields no Sprite, nothing is loaded.
  if (auto sprite = Data::get()->resources->get(spriteID).as<Sprite>()) sprite->loadGraphics();
}

void ActorType::unloadGraphics() {
  if (auto sprite = Data::get()->resources->get(spriteID).as<Sprite>()) sprite->unloadGraphics();
}

RT_REFLECT(ActorType, "com.quentyl.models.actor.ActorType", Resource) {
  c.field("groupID", &ActorType::groupID)
      .field("spriteID", &ActorType::spriteID)
      .field("behaviorValues", &ActorType::behaviorValues)
      .field("physicsMode", &ActorType::physicsMode)
      .field("autoScale", &ActorType::autoScale)
      .field("pausable", &ActorType::pausable)
      .field("ignoreGravity", &ActorType::ignoreGravity);
}

}  // namespace com::quentyl::models::actor
