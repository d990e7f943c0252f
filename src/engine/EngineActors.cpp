// Engine: creating actors from placements and actor types, putting them on layers,
// pooling and removing them, and looking them up by id, type and group.
//
// This is the part the scene core needs; the sizes, positions and bodies of actors, the
// reuse of pooled actors and the listeners of type and group changes are completed with
// the actor support.

#include "engine/Engine.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/actor/Group.h"
#include "engine/models/actor/Sprite.h"
#include "engine/models/scene/ActorInstance.h"
#include "engine/Data.h"
#include "engine/utils/Utils.h"
#include "runtime/Trace.h"

namespace com::quentyl {

using models::Actor;

namespace {
rt::ListPtr listIn(const rt::IntMapPtr& map, int32_t key) {
  if (!map) return nullptr;
  auto list = map->get(key).list();
  if (!list) {
    list = std::make_shared<rt::List>();
    map->set(key, rt::Value(list));
  }
  return list;
}

void removeByIdentity(const rt::ListPtr& list, const rt::Value& v) {
  if (!list) return;
  for (size_t i = 0; i < list->items.size(); ++i)
    if (list->items[i].same(v)) {
      list->items.erase(list->items.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}
}  // namespace

Engine::ActorPtr Engine::createActor(const std::shared_ptr<models::scene::ActorInstance>& ai, bool) {
  auto type = ai ? ai->actorType : nullptr;
  if (!type) {
    RT_TRACE("Tried to create actor with null or invalid type.");
    return nullptr;
  }
  int32_t id = ai->elementID;
  if (id == utils::Utils::INTEGER_MAX) id = ++nextID;
  nextID = std::max(nextID, id);
  double width = 32, height = 32;
  if (auto data = Data::instance; data && data->resources)
    if (auto sprite = data->resources->get(type->spriteID).as<models::actor::Sprite>()) {
      width = sprite->width;
      height = sprite->height;
    }
  auto actor = std::make_shared<Actor>(this, id, ai->groupID, toPhysicalUnits(ai->x), toPhysicalUnits(ai->y), ai->layerID,
                                       width, height, type, type->ID, type->physicsMode);
  actor->attachBehaviors(ai->isCustomized && ai->behaviorValues ? ai->behaviorValues : type->behaviorValues);
  allActors->set(id, rt::Value(actor));
  listIn(actorsOfType, type->ID)->push(rt::Value(actor));
  listIn(recycledActorsOfType, type->ID)->push(rt::Value(actor));
  moveActorToLayer(actor, ai->layerID);
  if (auto group = getGroup(actor->groupID)) group->addChild(rt::Value(actor));
  return actor;
}

Engine::ActorPtr Engine::createActorOfType(const ActorTypePtr& type, double x, double y, int32_t layerID) {
  if (!type) {
    RT_TRACE("Tried to create actor with null or invalid type.");
    return nullptr;
  }
  auto instance = std::make_shared<models::scene::ActorInstance>(utils::Utils::INTEGER_MAX, rt::truncToInt(x),
                                                                 rt::truncToInt(y), 1, 1, layerID, 0, type->groupID,
                                                                 type->ID, nullptr, false);
  auto actor = createActor(instance, true);
  if (!actor) return nullptr;
  actor->initScripts();
  if (whenTypeGroupCreatedListeners) {
    auto byType = whenTypeGroupCreatedListeners->get(rt::Value(type)).list();
    auto group = getGroup(actor->groupID);
    auto byGroup = group ? whenTypeGroupCreatedListeners->get(rt::Value(group)).list() : nullptr;
    if (byType) invokeListeners2(byType, rt::Value(actor));
    if (byGroup) invokeListeners2(byGroup, rt::Value(actor));
  }
  return actor;
}

void Engine::removeActor(const ActorPtr& actor) {
  if (!actor) return;
  rt::Value v(actor);
  if (allActors) allActors->remove(actor->ID);
  if (hudActors) hudActors->remove(actor->ID);
  if (actorsOfType) removeByIdentity(actorsOfType->get(actor->typeID).list(), v);
  removeActorFromLayer(actor, actor->layerID);
  actor->destroy();
}

void Engine::recycleActor(const ActorPtr& actor) {
  if (!actor || actor->recycled) return;
  if (actor->whenKilledListeners) invokeListeners(actor->whenKilledListeners);
  actor->recycled = true;
  removeActorFromLayer(actor, actor->layerID);
  if (allActors) allActors->remove(actor->ID);
}

void Engine::moveActorToLayer(const ActorPtr& actor, int32_t layerID) {
  if (!actor) return;
  auto container = actorsPerLayer ? actorsPerLayer->get(layerID).as<platform::DisplayObjectContainer>() : nullptr;
  if (!container) {
    RT_TRACE("Layer ID: " + std::to_string(layerID) + " does not exist");
    RT_TRACE("Putting actor inside default group");
    container = defaultGroup;
  }
  if (container) container->addChild(actor);
  actor->layerID = layerID;
}

void Engine::removeActorFromLayer(const ActorPtr& actor, int32_t) {
  if (actor && actor->parent()) actor->parentPtr()->removeChild(actor);
}

Engine::ActorPtr Engine::getActor(int32_t id) { return allActors ? allActors->get(id).as<Actor>() : nullptr; }

rt::ListPtr Engine::getActorsOfType(const ActorTypePtr& type) {
  if (!type) {
    RT_TRACE("Error: getActorsOfType was passed a null type");
    return std::make_shared<rt::List>();
  }
  auto list = actorsOfType ? actorsOfType->get(type->ID).list() : nullptr;
  return list ? list : std::make_shared<rt::List>();
}

Engine::GroupPtr Engine::getGroup(int32_t id, const ActorPtr& actor) {
  if (!groups) return nullptr;
  if (id == models::GameModel::INHERIT_ID && actor) id = actor->groupID;
  return groups->get(id).as<models::actor::Group>();
}

Engine::GroupPtr Engine::getGroupByName(const std::string& name) {
  auto group = reverseGroups ? reverseGroups->get(name).as<models::actor::Group>() : nullptr;
  return group ? group : getGroup(models::GameModel::ACTOR_ID);
}

rt::Value Engine::getRegion(int32_t id) { return regions ? regions->get(id) : rt::Value(); }

}  // namespace com::quentyl
