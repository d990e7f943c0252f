// Scene 103 "Scene_ClosetDoor": the hall seen from inside the closet, with the closet
// door that the chaser bursts through. No random encounters here.

#include "RoomScenes.h"
#include "Rooms.h"
#include "game/ids/Scenes.h"
#include "game/rooms/ClosetHiding/Ids.h"

namespace gen {

namespace {
// The closet door seen from inside: a type of the room's own range, as big as the stage.
constexpr int kClosetDoorType = 14030;
}  // namespace

void addClosetHidingPlace(GameDescription& g) {
  RoomScene(g, scripts::kSceneClosetHiding)
      .actor({scripts::closet_hiding::CLOSET_DOOR,
              kClosetDoorType,
              120,
              0,
              "Scene3",
              {"Animation 0"},
              240,
              270,
              "Closet door"});
}

}  // namespace gen
