// Scene 23 "Scene_Hall01_Death01": the hall's copy where the aunt kills the player, with
// the matches, the two things hidden as she comes and the wallpaper's region (their ids
// in src/game/rooms/HallKill/Ids.h).

#include "RoomScenes.h"
#include "Rooms.h"
#include "game/ids/Scenes.h"
#include "game/rooms/HallKill/Ids.h"

namespace gen {

void addKillScene(GameDescription& g) {
  using namespace scripts::hall_kill;
  RoomScene(g, scripts::kSceneHallKill)
      .region(WALLPAPER, "Wallpaper", 55, 15, 55, 60)  // where the hall has it
      .actor({MATCHES, 13230, 300, 200, "Scene2", {"Animation 0"}, 20, 10, "Matches"})
      .actor({LAMP, 13231, 200, 120, "Scene2", {"Animation 0"}, 30, 40, "Lamp"})
      .actor({CANDLE, 13232, 240, 120, "Scene2", {"Animation 0"}, 30, 40, "Candle"})
      .attribute({"bool", "Matches_PickedUp", "false"})
      .attribute({"bool", "Corridor3_Wallpaper_Removed", "false"});
}

}  // namespace gen
