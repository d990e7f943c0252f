// Scene 36 "Scene_Studio", the study: the door back to the corridor, the bookcase with
// its six shelves of books and its drawers, the decorative bust, the window, the lamp,
// the letter opener, the bills, the typewriter with its sheet (actor 4, which shows the
// finished note as "Complete") and the desk drawer (actor 6 shows it open); the opened
// drawer that the key's cut-scene makes (type 738) and actor 14, which the chase death
// hides; and the random encounters, which end a chase that followed the player in.

#include "InventoryBehaviours.h"
#include "RoomScenes.h"
#include "Rooms.h"
#include "game/rooms/Study/Ids.h"

namespace gen {

void addStudy(GameDescription& g) {
  using namespace scripts::study;
  ensureRoomType(g, OPENED_DRAWER_TYPE, "StudyDrawerOpened", {"Animation 0"}, 60, 16);
  RoomScene(g, scripts::kSceneStudy)
      .region(DOOR, "Door", 0, 30, 45, 190)
      .region(MORE_BOOKS, "More books", 55, 30, 120, 25)
      .region(BOOKS, "Books", 55, 60, 120, 25)
      .region(FICTION_BOOKS, "Books - It's a bookcase, what were you expecting?", 55, 90, 120, 25)
      .region(EVEN_MORE_BOOKS, "Even more books", 55, 120, 120, 25)
      .region(SOME_BOOKS, "Some books", 55, 150, 120, 25)
      .region(UNBELIEVABLE_BOOKS, "Ubelievable, more books!", 55, 180, 120, 20)
      .region(BOOKCASE_DRAWERS, "Bookcase drawers", 55, 202, 120, 18)
      .region(BUST, "Decorative bust", 190, 120, 30, 40)
      .region(WINDOW, "Window", 230, 20, 100, 80)
      .region(LAMP, "Lamp", 340, 60, 30, 80)
      .region(TYPEWRITER, "Old typewriter", 250, 130, 70, 55)
      .region(DESK_DRAWER, "Desk drawer", 210, 195, 70, 25)
      .region(LETTER_OPENER, "Letter opener", 380, 185, 30, 12)
      .region(BILLS, "Bills", 420, 185, 40, 20)
      .actor({SHEET_ACTOR, 13360, 263, 120, "Scene2", {"Animation 0", "Complete"}, 30, 14, "Typed note"})
      .actor({OPEN_DRAWER_ACTOR, 13361, 218, 206, "Scene1", {"Animation 0"}, 60, 14, "Open desk drawer"})
      .actor({BUST_ACTOR, 13362, 192, 122, "Scene2", {"Animation 0"}, 26, 36, "Decorative bust"})
      .actor({LETTER_OPENER_ACTOR, 13363, 382, 186, "Scene2", {"Animation 0"}, 24, 8, "Letter opener"})
      .actor({TYPEWRITER_ACTOR, 740, 255, 164, "Scene1", {"Idle", "Moving1", "Moving2"}, 60, 28})
      .actor({ARMCHAIR_ACTOR, 13364, 330, 150, "Scene3", {"Animation 0"}, 40, 50, "Armchair"})
      .inventoryBar(30)
      .with(kEncountersBehaviour)
      .attribute({"bool", "LetterOpener_PickedUp", "false"})
      .attribute({"bool", "Paperweight_PickedUp", "false"})
      .attribute({"bool", "StudioDrawer_Open", "false"})
      .attribute({"bool", "JournalPage04_PickedUp", "false"})
      .attribute({"bool", "Studio_TypewriterUsed", "false"})
      .attribute({"bool", "Hammer_PickedUp", "false"})
      .attribute({"bool", "Screwdriver_PickedUp", "false"})
      .attribute({"bool", "StudioWire_PickedUp", "false"})
      .attribute({"bool", "CorridorWire_PickedUp", "false"})
      .attribute({"bool", "DoorHandle_PickedUp", "false"});
}

}  // namespace gen
