// Engine: creating actors from placements and actor types, putting them on layers,
// parking them in a pool per type and reviving them from it, removing them for good,
// and looking them up by id, type and group.

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/actor/Group.h"
#include "engine/models/actor/Sprite.h"
#include "engine/models/scene/ActorInstance.h"
#include "engine/physics/B2BodyDef.h"
#include "engine/utils/Utils.h"
#include "platform/Clock.h"
#include "runtime/TableEntries.h"
#include "runtime/Trace.h"

namespace com::quentyl {

using models::Actor;

// Builds an actor from a scene placement and registers it with the pools, layers, groups and id
// table, but neither initialises its scripts nor calls the when-created listeners. Callers that
// need those, such as createActorOfType, do them afterwards.
Engine::ActorPtr Engine::createActor(const std::shared_ptr<models::scene::ActorInstance>& ai, bool) {
  auto type = ai ? ai->actorType : nullptr;
  if (!type) {
    RT_TRACE("Tried to create actor with null or invalid type.");
    return nullptr;
  }
  models::actor::SpritePtr sprite;
  // With no game data or resource table loaded, the sprite stays null and the size falls back
  // below.
  if (auto data = Data::instance; data && data->resources)
    sprite = data->resources->get(type->spriteID).as<models::actor::Sprite>();
  // An actor without a sprite gets a 32 by 32 size.
  double width = sprite ? sprite->width : 32, height = sprite ? sprite->height : 32;
  // Placements are in pixels, and the actor is made in physical units: x = 320 with physicsScale
  // 10 becomes 32. Without physics the actor gets no body definition.
  auto actor =
      Actor::create(this, ai->elementID, ai->groupID, toPhysicalUnits(ai->x), toPhysicalUnits(ai->y), ai->layerID,
                    width, height, sprite, ai->behaviorValues, type, NO_PHYSICS ? nullptr : type->bodyDef, false, false,
                    false, false, rt::Value(), type->ID, type->autoScale, type->ignoreGravity, type->physicsMode);

  if (ai->angle != 0) {
    // With no offset the angle is set directly. Otherwise the origin is moved to the cache's
    // centre for the rotation and then put back. For a cacheWidth of 65, the centre x is truncated
    // to 32.
    if (actor->currOffset->x == 0 && actor->currOffset->y == 0) {
      actor->setAngle(ai->angle, false);
    } else {
      int32_t ox = rt::truncToInt(actor->currOrigin->x), oy = rt::truncToInt(actor->currOrigin->y);
      actor->setOriginPoint(rt::truncToInt(actor->cacheWidth * 0.5), rt::truncToInt(actor->cacheHeight * 0.5));
      actor->setAngle(ai->angle, false);
      actor->setOriginPoint(ox, oy);
    }
  }
  // A scale of 1 on both axes skips growTo; any other scale is applied with duration 0.
  if (ai->scaleX != 1 || ai->scaleY != 1) actor->growTo(ai->scaleX, ai->scaleY, 0, rt::Value());
  actor->setName(type->name);
  moveActorToLayer(actor, ai->layerID);
  // Every created actor joins its type's pool list, so that list holds live and pooled actors
  // alike. Revival only picks the ones marked recycled.
  rt::listUnder(recycledActorsOfType, type->ID)->push(rt::Value(actor));
  // Only actors with physicsMode 0 or 1 are added to their group's children.
  if (type->physicsMode < 2)
    if (auto group = getGroup(ai->groupID)) group->addChild(rt::Value(actor));

  // Actors made at run time carry INTEGER_MAX as their element id and get one above nextID. Placed
  // actors keep their element id, and the max below raises nextID past it. With placed ids 5 and
  // 9, the next created actor gets 10.
  if (ai->elementID == utils::Utils::INTEGER_MAX) actor->ID = ++nextID;
  if (allActors) allActors->set(actor->ID, rt::Value(actor));
  nextID = std::max(nextID, actor->ID);
  // A zero-length update and a fresh drawing matrix, run once the actor is on its layer and has
  // its id.
  actor->internalUpdate(0, false);
  actor->updateDrawingMatrix();
  // This is the list getActorsOfType returns. removeActor takes the actor out of it, but
  // recycleActor does not.
  rt::listUnder(actorsOfType, type->ID)->push(rt::Value(actor));
  return actor;
}

// The when-created listeners of the actor's type, then of its group.
void Engine::announceCreated(const ActorPtr& actor, const ActorTypePtr& type) {
  // Without the listener table nothing is announced. The type's listeners run before the group's,
  // and both lists are looked up before either runs.
  if (!whenTypeGroupCreatedListeners) return;
  auto byType = whenTypeGroupCreatedListeners->get(rt::Value(type)).list();
  auto group = getGroup(actor->groupID);
  auto byGroup = group ? whenTypeGroupCreatedListeners->get(rt::Value(group)).list() : nullptr;
  if (byType) invokeListeners2(byType, rt::Value(actor));
  if (byGroup) invokeListeners2(byGroup, rt::Value(actor));
}

// Makes a placement at the truncated point (10.7 becomes 10) with scale 1, angle 0 and the type's
// group. Its INTEGER_MAX element id makes createActor assign a fresh id.
Engine::ActorPtr Engine::createActorOfType(const ActorTypePtr& type, double x, double y, int32_t layerID) {
  if (!type) {
    RT_TRACE("Tried to create actor with null or invalid type.");
    return nullptr;
  }
  auto instance =
      std::make_shared<models::scene::ActorInstance>(utils::Utils::INTEGER_MAX, rt::truncToInt(x), rt::truncToInt(y), 1,
                                                     1, layerID, 0, type->groupID, type->ID, nullptr, false);
  // The instance resolves its type from the game data; the type given is the one used.
  instance->actorType = type;
  auto actor = createActor(instance, true);
  if (!actor) return nullptr;
  // Scripts start only after the actor is fully registered, and the created listeners follow them.
  actor->initScripts();
  announceCreated(actor, type);
  return actor;
}

Engine::ActorPtr Engine::getRecycledActorOfType(const ActorTypePtr& type, double x, double y, int32_t layerConst) {
  int32_t layer = layerConst == behavior::Script::FRONT  ? getTopLayer()
                  : layerConst == behavior::Script::BACK ? getBottomLayer()
                                                         : getMiddleLayer();
  return getRecycledActorOfTypeOnLayer(type, x, y, layer);
}

// A null type goes to createActorOfType, which traces and returns null.
Engine::ActorPtr Engine::getRecycledActorOfTypeOnLayer(const ActorTypePtr& type, double x, double y, int32_t layerID) {
  if (!type) return createActorOfType(type, x, y, layerID);
  ActorPtr actor;
  // Takes the first actor in the type's list that is recycled and not destroyed. When there is
  // none, a new actor is made.
  for (auto& v : rt::listUnder(recycledActorsOfType, type->ID)->items)
    if (auto a = v.as<Actor>(); a && a->recycled && !a->destroyed) {
      actor = a;
      break;
    }
  if (!actor) return createActorOfType(type, x, y, layerID);

  actor->createTime = static_cast<double>(platform::Clock::millis());
  // The actor returns to allActors, which recycleActor removed it from.
  if (allActors) allActors->set(actor->ID, rt::Value(actor));
  actor->dead = actor->dying = actor->recycled = actor->killLeaveScreen = false;
  actor->switchToDefaultAnimation();
  actor->enableAllBehaviors();
  // This undoes what recycleActor did to the body, and applies only to physicsMode 0 actors that
  // have a body.
  if (actor->physicsMode == 0 && actor->body) {
    actor->body->SetEnabled(true);
    actor->body->SetAwake(true);
  }
  // The revived actor starts with an empty registry.
  actor->registry = rt::makeStringMap();
  actor->enableActorDrawing();
  actor->setX(x, false, true);
  actor->setY(y, false, true);
  // For physicsMode 0 the collision position is also moved off its parking spot of 1000000.
  if (actor->physicsMode == 0) {
    actor->colX = x;
    actor->colY = y;
    actor->boxChanged();
  }
  // Angle, gravity, alpha and scale return to their defaults. Continuous collision follows the
  // body definition's bullet flag.
  actor->setAngle(0, false);
  actor->setIgnoreGravity(actor->defaultGravity);
  actor->setAlpha(1);
  actor->realScaleX = actor->realScaleY = 1;
  if (actor->bodyDef) actor->continuousCollision = actor->bodyDef->def.bullet;
  // The actor goes onto the requested layer, then its scripts and created listeners run as for a
  // new actor.
  moveActorToLayer(actor, layerID);
  actor->initScripts();
  announceCreated(actor, type);
  return actor;
}

// Returns null rather than an empty list, unlike getActorsOfType.
rt::ListPtr Engine::getRecycledActorsOfType(const ActorTypePtr& type) {
  if (!type || !recycledActorsOfType) return nullptr;
  return recycledActorsOfType->get(type->ID).list();
}

void Engine::recycleActor(const ActorPtr& actor) {
  // A removed actor stays in its type's pool list, but never returns to the scene.
  if (!actor || actor->recycled || actor->destroyed) return;
  // The die listener lists are looked up before any listener runs. The actor's own killed
  // listeners fire first, then the type's, then the group's, all while the actor is still in
  // place.
  rt::ListPtr byType, byGroup;
  if (whenTypeGroupDiesListeners) {
    if (auto t = actor->getType()) byType = whenTypeGroupDiesListeners->get(rt::Value(t)).list();
    if (auto g = actor->getGroup()) byGroup = whenTypeGroupDiesListeners->get(rt::Value(g)).list();
  }
  invokeListeners(actor->whenKilledListeners);
  if (byType) invokeListeners2(byType, rt::Value(actor));
  if (byGroup) invokeListeners2(byGroup, rt::Value(actor));

  if (actor->isHUD) actor->unanchorFromScreen();
  if (actor->alwaysSimulate) actor->makeSometimesSimulate(false);
  actor->firstMove = false;
  // The pooled actor and its collision box are parked at (1000000, 1000000) pixels.
  actor->setX(1000000, false, true);
  actor->setY(1000000, false, true);
  actor->colX = actor->colY = 1000000;
  actor->boxChanged();
  actor->recycled = true;
  actor->killLeaveScreen = actor->lastScreenState = actor->lastSceneState = false;
  actor->cancelTweens();
  actor->clearFilters();
  actor->resetBlendMode();
  // Restores full opacity over 0.01.
  actor->fadeTo(1, 0.01, rt::Value());
  actor->realScaleX = actor->realScaleY = 1;
  actor->switchToDefaultAnimation();
  actor->disableActorDrawing();
  actor->removeAttachedImages();
  // Its contacts end before the body leaves the simulation: as it is pooled, it leaves
  // every region it stood in.
  actor->endContacts();
  actor->removeAllListeners();
  actor->resetListeners();
  // Only after listeners and contacts are cleared does it leave its layer's container and, for
  // physicsMode 0, have its body disabled.
  removeActorFromLayer(actor, actor->layerID);
  if (actor->physicsMode == 0 && actor->body) {
    actor->body->SetEnabled(false);
    actor->body->SetAwake(false);
  }
  actor->xSpeed = actor->ySpeed = actor->rSpeed = 0;
  actor->continuousCollision = false;
  // Timed tasks of this actor are dropped from the engine's list.
  if (tasks) {
    auto& items = tasks->items;
    // A script holding one of these tasks sees it finished.
    std::erase_if(items, [&](const rt::Value& v) {
      auto task = v.as<behavior::TimedTask>();
      if (!task || task->actor != actor) return false;
      task->done = true;
      return true;
    });
  }
  // It leaves allActors but stays in actorsOfType, its type's pool and its group.
  if (allActors) allActors->remove(actor->ID);
}

// Detaches the actor from the id table, its layer, its group and the HUD table, then destroys it.
// It is removed from actorsOfType only while its type still exists in the resources.
void Engine::removeActor(const ActorPtr& actor) {
  if (!actor) return;
  if (allActors) allActors->remove(actor->ID);
  removeActorFromLayer(actor, actor->layerID);
  if (auto group = getGroup(actor->getGroupID())) group->removeChild(rt::Value(actor));
  if ((actor->isHUD || actor->alwaysSimulate) && hudActors) hudActors->remove(actor->ID);
  actor->destroy();
  auto data = Data::instance;
  if (data && data->resources && data->resources->exists(actor->typeID) && actorsOfType)
    if (auto list = actorsOfType->get(actor->typeID).list()) list->removeSame(rt::Value(actor));
}

// The display container of the layer; a missing layer is traced and stands for the
// default container.
platform::DisplayObjectContainerPtr Engine::actorContainer(int32_t layerID, const char* fallbackTrace) {
  // With no layer table or no container for the id, both traces are emitted and the default group
  // is used.
  auto container = actorsPerLayer ? actorsPerLayer->get(layerID).as<platform::DisplayObjectContainer>() : nullptr;
  if (container) return container;
  RT_TRACE("Layer ID: " + std::to_string(layerID) + " does not exist");
  RT_TRACE(fallbackTrace);
  return defaultGroup;
}

void Engine::moveActorToLayer(const ActorPtr& actor, int32_t layerID) {
  if (!actor) return;
  // The layer id is recorded even when the actor landed in the default group.
  if (auto container = actorContainer(layerID, "Putting actor inside default group")) container->addChild(actor);
  actor->layerID = layerID;
}

void Engine::removeActorFromLayer(const ActorPtr& actor, int32_t layerID) {
  if (!actor) return;
  auto container = actorContainer(layerID, "Assuming default group");
  // Removal happens only when the actor really is a child of that container, so a wrong layer id
  // removes nothing.
  if (container && actor->parent() == container.get()) container->removeChild(actor);
}

void Engine::optimizePool() {
  if (!recycledActorsOfType) return;
  // Pooled actors are first collected and then removed, so the pool list is not changed while it
  // is walked. Each is dropped from its pool list and then destroyed through removeActor.
  for (auto& [id, value] : *recycledActorsOfType) {
    auto list = value.list();
    if (!list) continue;
    std::vector<ActorPtr> pooled;
    for (auto& v : list->items)
      if (auto a = v.as<Actor>(); a && a->recycled) pooled.push_back(a);
    for (auto& a : pooled) {
      list->removeSame(rt::Value(a));
      removeActor(a);
    }
  }
}

Engine::ActorPtr Engine::getActor(int32_t id) { return allActors ? allActors->get(id).as<Actor>() : nullptr; }

rt::ListPtr Engine::getActorsOfType(const ActorTypePtr& type) {
  if (!type) {
    RT_TRACE("Error: getActorsOfType was passed a null type");
    return std::make_shared<rt::List>();
  }
  auto list = actorsOfType ? actorsOfType->get(type->ID).list() : nullptr;
  // An unknown type gets a fresh empty list, so changing it does not affect the engine.
  return list ? list : std::make_shared<rt::List>();
}

Engine::GroupPtr Engine::getGroup(int32_t id, const ActorPtr& actor) {
  if (!groups) return nullptr;
  // INHERIT_ID means the given actor's group; without an actor it is looked up as it is.
  if (id == models::GameModel::INHERIT_ID && actor) id = actor->getGroupID();
  return groups->get(id).as<models::actor::Group>();
}

Engine::GroupPtr Engine::getGroupByName(const std::string& name) {
  auto group = reverseGroups ? reverseGroups->get(name).as<models::actor::Group>() : nullptr;
  // An unknown name falls back to the ACTOR_ID group.
  return group ? group : getGroup(models::GameModel::ACTOR_ID);
}

}  // namespace com::quentyl
