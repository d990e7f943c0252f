// Scene 32 "Scene_KidRoom": the dark kid's room and the actor type of its monster.

#include "RoomScenes.h"
#include "Rooms.h"
#include "game/ids/Scenes.h"
#include "game/rooms/KidRoom/Ids.h"

namespace gen {

void addKidRoom(GameDescription& g) {
  RoomScene room(g, scripts::kSceneKidRoom);
  ensureRoomType(g, scripts::kid_room::MONSTER_TYPE, "KidRoomMonster", {"Animation 0"}, 96, 120);
}

}  // namespace gen
