// Scene 32 "Scene_KidRoom": the dark kid's room; its monster is actor type 1174.

#include "RoomScenes.h"
#include "Rooms.h"

namespace gen {

void addKidRoom(GameDescription& g) {
  RoomScene room(g, 32);
  ensureRoomType(g, 1174, "KidRoomMonster", {"Animation 0"}, 96, 120);
}

}  // namespace gen
