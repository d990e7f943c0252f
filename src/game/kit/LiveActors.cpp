/*
 * Filters the engine's actor lists for a type or a group into fresh vectors of live actors, and a
 * null list gives an empty vector. The walks run over such a copy, so changes to the engine's
 * lists during a walk do not disturb it.
 */
#include "game/kit/LiveActors.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/Group.h"
#include "game/kit/Resources.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;
using com::quentyl::models::Actor;

namespace {

std::vector<ActorPtr> liveIn(const rt::ListPtr& list) {
  std::vector<ActorPtr> out;
  if (!list) return out;
  for (const auto& v : list->items)
    if (auto a = v.as<Actor>(); a && isLive(*a)) out.push_back(std::move(a));
  return out;
}

}  // namespace

bool isLive(const Actor& actor) { return !actor.dead && !actor.dying && !actor.recycled; }

std::vector<ActorPtr> liveActorsOfType(int32_t typeId) {
  auto type = actorType(typeId);
  return type ? liveIn(Script::getActorsOfType(type)) : std::vector<ActorPtr>{};
}

std::vector<ActorPtr> liveMembersOfGroup(int32_t groupId) {
  auto group = Script::engine ? Script::getActorGroup(groupId) : nullptr;
  return group ? liveIn(group->list) : std::vector<ActorPtr>{};
}

void forEachLiveActorOfType(int32_t typeId, const std::function<void(const ActorPtr&)>& body) {
  // isLive is tested again before each call, so an actor killed or recycled by an earlier call in
  // the same walk is skipped.
  for (auto& a : liveActorsOfType(typeId))
    if (isLive(*a)) body(a);
}

void recycleLiveActorsOfType(int32_t typeId) {
  forEachLiveActorOfType(typeId, [](const ActorPtr& a) { Script::recycleActor(a); });
}

}  // namespace scripts::kit
