// Scene 47 "Scene_Closet", the utility room: the way back (regions 0 and 1), the
// trapdoor under the washing machine, the bucket of paint (its region under the
// machine's top edge), the drain cleaner and the broom behind the machine; the actors
// the script addresses by id; and the code lock's close-up, whose five actor types form
// actor group 9 (the close button's script and the digit buttons' are the menu actors').

#include "DescriptionEdits.h"
#include "RoomScenes.h"
#include "Rooms.h"
#include "game/rooms/UtilityRoom/Ids.h"

namespace gen {

namespace {

namespace utility = scripts::utility_room;
constexpr int kLockGroup = utility::CLOSE_UP_GROUP;
constexpr int kCloseUpTypes[] = {utility::LOCK_CLOSE_UP_TYPE, utility::LOCK_PANEL_TYPE, utility::DIGIT_UP_TYPE,
                                 utility::DIGIT_DOWN_TYPE, utility::CLOSE_BUTTON_TYPE};

void groupTheCloseUp(GameDescription& g) {
  ensureRoomType(g, utility::LOCK_CLOSE_UP_TYPE, "LockCloseUp", {"Animation 0"}, 300, 60);
  ensureRoomType(g, utility::LOCK_PANEL_TYPE, "LockCloseUpPanel", {"Animation 0"}, 290, 60);
  bool grouped = false;
  for (auto& group : g.groups) grouped = grouped || group.id == kLockGroup;
  if (!grouped) g.groups.push_back({kLockGroup, "LockCloseUp"});
  for (auto& type : g.actorTypes)
    for (int id : kCloseUpTypes)
      if (type.id == id) type.gid = kLockGroup;
}

}  // namespace

void addUtilityRoom(GameDescription& g) {
  using namespace utility;
  namespace actor = utility::scene_actor;
  groupTheCloseUp(g);
  RoomScene(g, scripts::kSceneUtilityRoom)
      .region(BACK_LEFT, "Go back", 0, 40, 40, 180)
      .region(BACK_FRONT, "Go back", 40, 195, 110, 25)
      .region(TRAPDOOR, "Trapdoor", 160, 110, 90, 70)
      .region(PAINT, "Bucket of paint", 176, 16, 40, 40)
      .region(DRAIN_CLEANER, "Drain cleaner", 270, 100, 24, 40)
      .region(MACHINE, "Washing machine", 150, 50, 100, 120)
      .region(BROOM, "Broom", 300, 40, 20, 90)
      .actor({actor::TRAPDOOR, 13470, 165, 125, "Scene1", {"Animation 0", "Open"}, 80, 40, "Trapdoor"})
      .actor({actor::BASEMENT_STEPS, 13476, 200, 200, "Scene1", {"Animation 0"}, 40, 20, "Basement steps"})
      .actor({actor::MACHINE, 13471, 155, 55, "Scene2", {"Animation 0"}, 90, 110, "Washing machine"})
      .actor({actor::MACHINE_SIDE, 13474, 155, 55, "Scene2", {"Animation 0"}, 90, 110, "Washing machine"})
      .actor({actor::PAINT, 13472, 180, 20, "Scene2", {"Animation 0"}, 30, 30, "Bucket of paint"})
      .actor({actor::BROOM, 13473, 300, 40, "Scene2", {"Animation 0"}, 16, 90, "Broom"})
      .actor({actor::DRAIN_CLEANER, 13475, 272, 104, "Scene2", {"Animation 0"}, 20, 32, "Drain cleaner"})
      .inventoryBar(30)
      .attribute({"bool", "BasementDoor_Open", "false"})
      .attribute({"bool", "WashingMachine_Moved", "false"})
      .attribute({"bool", "JournalPage05_Read", "false"})
      .attribute({"bool", "Paint_PickedUp", "false"})
      .attribute({"bool", "MrBeef_PickedUp", "false"})
      .attribute({"bool", "Broom_PickedUp", "false"});
}

}  // namespace gen
