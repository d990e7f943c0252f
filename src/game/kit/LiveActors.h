#pragma once
// Walks over the actors of a type or a group that are still in play: dead, dying and
// recycled actors are skipped. Each walk works on a copy of the list, so the body may
// create, kill or recycle actors, including the one it is given.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace com::quentyl::models {
class Actor;
}

namespace scripts::kit {

using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;

bool isLive(const com::quentyl::models::Actor& actor);
// The live actors of the scene of an actor type (none for an id without a type).
std::vector<ActorPtr> liveActorsOfType(int32_t typeId);
// The live members of an actor group, in its member order (none for an unknown id).
std::vector<ActorPtr> liveMembersOfGroup(int32_t groupId);
void forEachLiveActorOfType(int32_t typeId, const std::function<void(const ActorPtr&)>& body);
// Takes every live actor of the type out of play into its recycling pool.
void recycleLiveActorsOfType(int32_t typeId);

}  // namespace scripts::kit
