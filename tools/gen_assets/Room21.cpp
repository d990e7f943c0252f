// Scene 21 "Scene_Hall01", the main hall: its twelve hotspots, the props its script
// restores, shows and removes, the actor types it creates, and the game attributes it
// reads. The regions lie where the hall's zooms, pop-ups and props point: the living
// room way around (153, 126), the closet door around (199, 133), the stairs around
// (239, 130), the dining-room door around (383, 131), the matchbox at (285, 94), the
// coal's pop-up from the fireplace at (66, 175), the glyph at (93, 38) behind the
// wallpaper's edge, the coat on the floor at (238, 200) below the hanger at (341, 153.5).

#include "DesignedBehaviours.h"
#include "InventoryBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/rooms/Hall/Ids.h"

namespace gen {

void addHall(GameDescription& g) {
  using namespace scripts::hall;
  // The actor types the hall creates: the coat on the floor, its buttons, the glyph, and
  // the aunt's two figures of the vision (the shadow and the grain are shared).
  ensureRoomType(g, COAT_TYPE, "Coat", {"Animation 0"}, 48, 24);
  ensureRoomType(g, BUTTONS_TYPE, "CoatButtons", {"Animation 0"}, 12, 8);
  ensureRoomType(g, GLYPH_TYPE, "Glyph", {"Animation 0"}, 24, 24);
  ensureRoomType(g, AUNT_FAR_TYPE, "AuntVisionFar", {"Animation 0"}, 64, 96);
  ensureRoomType(g, AUNT_NEAR_TYPE, "AuntVisionNear", {"Animation 0"}, 96, 128);

  RoomScene(g, scripts::kSceneHall)
      .region(STAIRS, "Stairs", 220, 60, 55, 110)
      .region(LIVING_ROOM, "To livingroom", 120, 80, 55, 100)
      .region(PAINTING, "Painting", 150, 20, 50, 40)
      .region(FIREPLACE, "Fireplace", 20, 140, 90, 70)
      .region(DINING_DOOR, "Dining room door", 365, 70, 55, 120)
      .region(TURN_AROUND, "Turn around", 425, 140, 55, 60)  // the hall's right edge, clear of the inventory
      .region(CLOSET, "Closet door", 180, 95, 35, 90)
      .region(MATCHBOX, "Matchbox", 275, 88, 20, 14)
      .region(GLYPH, "Glyph", 100, 30, 30, 30)  // partly under the wallpaper
      .region(WALLPAPER, "Wallpaper", 55, 15, 55, 60)
      .region(HANGER, "Coathanger", 330, 140, 30, 40)
      .region(COAT, "Coat", 225, 190, 60, 30)
      .actor({HANGER_ACTOR, 13210, 330, 140, "Scene2", {"Animation 0", "Used"}, 28, 40, "Coathanger"})
      .actor({BROKEN_DOOR, 13211, 370, 75, "Back", {"Animation 0", "Broken"}, 48, 110, "Dining room door"})
      .actor({HANGING_COAT, 13212, 300, 145, "Scene2", {"Animation 0"}, 28, 40, "Coat"})
      .actor({CLOSED_DOOR, 13213, 370, 75, "Scene1", {"Animation 0"}, 48, 110, "Dining room door"})
      .actor({CLOSET_BOARDS, 13214, 180, 95, "Scene2", {"Animation 0"}, 35, 90, "Boarded closet door"})
      .actor({OPEN_CLOSET, 13215, 180, 95, "Scene1", {"Animation 0"}, 35, 90, "Closet door"})
      .actor({FIREPLACE_FILLING, 13216, 35, 168, "Scene1", {"Animation 0", "Coal"}, 60, 30, "Firewood"})
      .actor({FLAMES, 13217, 35, 140, "Scene2", {"Animation 0"}, 60, 30, "Flames"})
      .actor({MATCHBOX_ACTOR, 13218, 275, 89, "Scene2", {"Animation 0"}, 20, 12, "Matchbox"})
      .inventoryBar(30)
      .with(kLensBehaviour)
      .with(kEncountersBehaviour)
      .attribute({"number", "VisionIntro", "0"})
      .attribute({"bool", "Chased_By_Vero", "false"})
      .attribute({"bool", "Escaped_From_vero", "false"})
      .attribute({"bool", "WiresPuzzle_Solved", "false"})
      .attribute({"bool", "Buttons_PickedUp", "false"})
      .attribute({"bool", "ClosetUnlocked", "false"})
      .attribute({"number", "Hall_FireplaceState", "0"})
      .attribute({"bool", "Coal_PickedUp", "false"})
      .attribute({"bool", "Matches_PickedUp", "false"})
      .attribute({"bool", "Corridor3_Wallpaper_Removed", "false"})
      .attribute({"bool", "JournalPage02_PickedUp", "false"})
      .attribute({"bool", "JournalPage04_Read", "false"})
      .attribute({"bool", "Hall1PictureCreepy", "false"});
}

}  // namespace gen
