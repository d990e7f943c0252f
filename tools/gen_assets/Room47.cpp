// Scene 47 "Scene_Closet", the utility room: the way back (regions 0 and 1), the
// trapdoor under the washing machine, the bucket of paint (its region under the
// machine's top edge), the drain cleaner and the broom behind the machine; the actors
// the script addresses by id; and the code lock's close-up, whose five actor types form
// actor group 9 (the close button's script and the digit buttons' are the menu actors').

#include "DescriptionEdits.h"
#include "RoomScenes.h"
#include "Rooms.h"

namespace gen {

namespace {

constexpr int kLockGroup = 9;
constexpr int kCloseUpTypes[] = {593, 599, 595, 597, 625};

void groupTheCloseUp(GameDescription& g) {
  ensureRoomType(g, 593, "LockCloseUp", {"Animation 0"}, 300, 60);
  ensureRoomType(g, 599, "LockCloseUpPanel", {"Animation 0"}, 290, 60);
  bool grouped = false;
  for (auto& group : g.groups) grouped = grouped || group.id == kLockGroup;
  if (!grouped) g.groups.push_back({kLockGroup, "LockCloseUp"});
  for (auto& type : g.actorTypes)
    for (int id : kCloseUpTypes)
      if (type.id == id) type.gid = kLockGroup;
}

}  // namespace

void addUtilityRoom(GameDescription& g) {
  groupTheCloseUp(g);
  RoomScene(g, kUtilityRoomScene)
      .region(0, "Go back", 0, 40, 40, 180)
      .region(1, "Go back", 40, 195, 110, 25)   // the floor above the inventory bar
      .region(2, "Trapdoor", 160, 110, 90, 70)  // its front edge below the machine
      .region(3, "Bucket of paint", 176, 16, 40, 40)
      .region(4, "Drain cleaner", 270, 100, 24, 40)
      .region(5, "Washing machine", 150, 50, 100, 120)  // over the paint's bottom edge
      .region(6, "Broom", 300, 40, 20, 90)
      .actor({6, 13470, 165, 125, "Scene1", {"Animation 0", "Open"}, 80, 40, "Trapdoor"})
      .actor({14, 13476, 200, 200, "Scene1", {"Animation 0"}, 40, 20, "Basement steps"})
      .actor({7, 13471, 155, 55, "Scene2", {"Animation 0"}, 90, 110, "Washing machine"})
      .actor({11, 13474, 155, 55, "Scene2", {"Animation 0"}, 90, 110, "Washing machine"})
      .actor({9, 13472, 180, 20, "Scene2", {"Animation 0"}, 30, 30, "Bucket of paint"})
      .actor({10, 13473, 300, 40, "Scene2", {"Animation 0"}, 16, 90, "Broom"})
      .actor({12, 13475, 272, 104, "Scene2", {"Animation 0"}, 20, 32, "Drain cleaner"})
      .inventoryBar(30)
      .attribute({"bool", "BasementDoor_Open", "false"})
      .attribute({"bool", "WashingMachine_Moved", "false"})
      .attribute({"bool", "JournalPage05_Read", "false"})
      .attribute({"bool", "Paint_PickedUp", "false"})
      .attribute({"bool", "MrBeef_PickedUp", "false"})
      .attribute({"bool", "Broom_PickedUp", "false"});
}

}  // namespace gen
