// Scene 24 "Scene_Corridor2", the west corridor: the hotspots by the ids the room's
// script uses, the two actors shown once the kid-room door is open, the light fitting,
// the types the script creates (the glyph, the fitted handle; the dark overlay is the
// pause menus' shade), and the behaviours of the corridor light and of the portrait
// after the room's usual set, then the random encounters, which end a chase that
// followed the player in.

#include "DesignedBehaviours.h"
#include "InventoryBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"
#include "SampleRooms.h"
#include "game/rooms/WestCorridor/Ids.h"

namespace gen {

void addWestCorridor(GameDescription& g) {
  using namespace scripts::west_corridor;
  ensureRoomType(g, GLYPH_TYPE, "ProtectionGlyph", {"Animation 0"}, 30, 30);
  ensureRoomType(g, HANDLE_TYPE, "KidRoomDoorHandle", {"Animation 0"}, 10, 10);
  RoomScene(g, kCorridorScene)
      .region(KID_DOOR, "Door", 120, 110, 60, 110)
      .region(PORTRAIT, "Painting", 200, 70, 60, 60)
      .region(BACK, "Go back", 200, 190, 280, 30)  // the floor above the inventory bar
      .region(SCONCE, "Sconce", 300, 20, 40, 50)
      .region(WALLPAPER, "Wallpaper", 360, 80, 80, 100)
      .region(SECOND_PAINTING, "Depressing painting", 40, 60, 50, 60)
      .actor({OPEN_KID_DOOR, 13240, 125, 115, "Scene1", {"Animation 0"}, 50, 120, "Open kid's room door"})
      .actor({TEDDY_BEAR, 13241, 182, 170, "Scene1", {"Animation 0"}, 20, 40, "Teddy bear"})
      .actor({LIGHT_ACTOR, 13242, 305, 25, "Scene2", {"Animation 0", "Animation 1"}, 30, 30, "Light fitting"})
      .inventoryBar(30)
      .with(kCorridorLightBehaviour)
      .with(kCorridorPaintingBehaviour)
      .with(kEncountersBehaviour)
      .attribute({"bool", "KidRoom_Unlocked", "false"})
      .attribute({"bool", "PictureGhostBlocked", "false"})
      .attribute({"bool", "CorridorWire_PickedUp", "false"})
      .attribute({"bool", "StudioWire_PickedUp", "false"})
      .attribute({"bool", "JournalPage04_Read", "false"});
}

}  // namespace gen
