// Scene 51 "Scene_Bedroom_Tutorial": the bedroom where the player wakes, with the layer
// "Tutorial" for the tutorial's hands and buttons (in front of the pause menu's layer,
// behind the cursor) and the inventory's HUD, which the tutorial teaches.
#include <utility>

#include "RoomScenes.h"
#include "Rooms.h"
#include "game/ids/Scenes.h"
#include "game/rooms/TutorialBedroom/Ids.h"

namespace gen {

void addTutorialBedroom(GameDescription& g) {
  using namespace scripts::tutorial_bedroom;
  RoomScene room(g, scripts::kSceneTutorialBedroom);
  room.extraLayers({"Tutorial"});
  LayerDesc* tutorial = nullptr;
  LayerDesc* cursor = nullptr;
  for (auto& l : room.scene().layers) {
    if (l.name == "Tutorial") tutorial = &l;
    if (l.name == "Cursor") cursor = &l;
  }
  std::swap(tutorial->order, cursor->order);
  room.region(DOOR, "Door", 0, 60, 40, 150)
      .region(DOOR_LABEL, "Door", 0, 55, 45, 160)  // the door's label, a little larger than its click
      .region(FILE_FOLDER, "Journal", 258, 165, 28, 20)
      .region(BED, "Bed", 120, 120, 130, 90)
      .region(DRAWERS, "Drawers", 330, 110, 70, 90)
      .region(DRAWER, "Drawer", 65, 165, 50, 35)
      .region(MIRROR, "Mirror", 300, 30, 50, 60)
      .region(CURTAIN, "Curtain", 400, 20, 70, 120)
      .actor({FOLDER_ACTOR, 13510, 258, 165, "Scene2", {"File folder"}, 28, 20, "Journal"})
      .actor({TUTORIAL_SCENERY, SCENERY_TYPE, 440, 40, "Tutorial", {"Animation 0"}, 24, 24})
      .inventoryBar(2);
  ensureRoomType(g, BRUSH_TYPE, "Brush", {"Animation 0"}, 24, 12);
  ensureRoomType(g, HAND_TYPE, "PointingHand", {"Animation 0", "Animation 1"}, 24, 32);
  ensureRoomType(g, FOOTSTEPS_TYPE, "Footsteps", {"Animation 0"}, 24, 24);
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
