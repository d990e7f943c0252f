// Scene 51 "Scene_Bedroom_Tutorial": the bedroom where the player wakes, with the layer
// "Tutorial" for the tutorial's hands and buttons (in front of the pause menu's layer,
// behind the cursor) and the inventory's HUD, which the tutorial teaches.
#include <utility>

#include "RoomScenes.h"
#include "Rooms.h"

namespace gen {

void addTutorialBedroom(GameDescription& g) {
  RoomScene room(g, 51);
  room.extraLayers({"Tutorial"});
  LayerDesc* tutorial = nullptr;
  LayerDesc* cursor = nullptr;
  for (auto& l : room.scene().layers) {
    if (l.name == "Tutorial") tutorial = &l;
    if (l.name == "Cursor") cursor = &l;
  }
  std::swap(tutorial->order, cursor->order);
  room.region(6, "Door", 0, 60, 40, 150)
      .region(12, "Door", 0, 55, 45, 160)  // the door's label, a little larger than its click
      .region(7, "Journal", 258, 165, 28, 20)
      .region(8, "Bed", 120, 120, 130, 90)
      .region(13, "Drawers", 330, 110, 70, 90)
      .region(11, "Drawer", 65, 175, 50, 25)
      .region(3, "Mirror", 300, 30, 50, 60)
      .region(10, "Curtain", 400, 20, 70, 120)
      .actor({4, 13510, 258, 165, "Scene2", {"File folder"}, 28, 20, "Journal"})
      .actor({1, 1115, 440, 40, "Tutorial", {"Animation 0"}, 24, 24})
      .inventoryBar(2);
  ensureRoomType(g, 399, "Brush", {"Animation 0"}, 24, 12);
  ensureRoomType(g, 1113, "PointingHand", {"Animation 0", "Animation 1"}, 24, 32);
  ensureRoomType(g, 765, "Footsteps", {"Animation 0"}, 24, 24);
  for (const GameAttributeDesc& a : std::vector<GameAttributeDesc>{
           {"bool", "JustWokeUp", "false"},
           {"bool", "Bedroom_JournalDialogShow", "true"},
           {"bool", "Journal_PickedUp", "false"},
           {"bool", "JournalPage01_Read", "false"},
           {"bool", "BedroomDrawer_Open", "false"},
           {"bool", "Brush_PickedUp", "false"},
           {"bool", "OPT_Path", "false"},
       })
    room.attribute(a);
}

}  // namespace gen
