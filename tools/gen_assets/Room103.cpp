// Scene 103 "Scene_ClosetDoor": the hall seen from inside the closet, with the closet
// door (actor 4) that the chaser bursts through. No random encounters here.

#include "RoomScenes.h"
#include "Rooms.h"

namespace gen {

void addClosetHidingPlace(GameDescription& g) {
  RoomScene(g, 103).actor({4, 13240, 120, 0, "Scene3", {"Animation 0"}, 240, 270});
}

}  // namespace gen
