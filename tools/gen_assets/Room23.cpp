// Scene 23 "Scene_Hall01_Death01": the hall's copy where the aunt kills the player, with
// the matches (actor 9), the two things hidden as she comes (actors 13 and 14) and the
// wallpaper's region (9).

#include "RoomScenes.h"
#include "Rooms.h"

namespace gen {

void addKillScene(GameDescription& g) {
  RoomScene(g, 23)
      .region(9, "Wallpaper", 80, 30, 50, 60)
      .actor({9, 13230, 300, 200, "Scene2", {"Animation 0"}, 20, 10, "Matches"})
      .actor({13, 13231, 200, 120, "Scene2", {"Animation 0"}, 30, 40, "Lamp"})
      .actor({14, 13232, 240, 120, "Scene2", {"Animation 0"}, 30, 40, "Candle"})
      .attribute({"bool", "Matches_PickedUp", "false"})
      .attribute({"bool", "Corridor3_Wallpaper_Removed", "false"});
}

}  // namespace gen
