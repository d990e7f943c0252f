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

namespace gen {

void addWestCorridor(GameDescription& g) {
  ensureRoomType(g, 268, "ProtectionGlyph", {"Animation 0"}, 30, 30);
  ensureRoomType(g, 696, "KidRoomDoorHandle", {"Animation 0"}, 10, 10);
  RoomScene(g, kCorridorScene)
      .region(0, "Door", 120, 110, 60, 110)
      .region(1, "Painting", 200, 70, 60, 60)
      .region(2, "Go back", 200, 190, 280, 30)  // the floor above the inventory bar
      .region(3, "Sconce", 300, 20, 40, 40)
      .region(4, "Wallpaper", 360, 80, 80, 100)
      .region(5, "Depressing painting", 40, 60, 50, 60)
      .actor({2, 13240, 125, 115, "Scene1", {"Animation 0"}, 50, 120, "Open kid's room door"})
      .actor({4, 13241, 182, 170, "Scene1", {"Animation 0"}, 20, 40, "Teddy bear"})
      .actor({8, 13242, 305, 25, "Scene2", {"Animation 0", "Animation 1"}, 30, 30, "Light fitting"})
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
