/*
 * Runs the study room. On entry, init builds the pointer and records the scene. It schedules an
 * autosave and the room music, applies the RESTORE table from game flags, and wakes the
 * typewriter's idle motion until the typewriter has been used. If a chase is on, it marks a
 * cut-scene and starts the chase death. Clicks and held items on each region go through HOTSPOTS
 * and its Reply tables, and rows that depend on flags call the member handlers. Handlers, RESTORE
 * and the timelines in SceneEvents_36Data.cpp share their state only through game attributes such
 * as "Studio_TypewriterUsed" and "StudioDrawer_Open", and tables() exposes the same tables.
 */
#include "game/rooms/Study/SceneEvents_36.h"

#include "engine/behavior/ScriptClass.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"
#include "game/kit/RoomEntry.h"
#include "game/kit/RoomExit.h"
#include "game/kit/RoomLines.h"
#include "game/rooms/Study/Ids.h"

namespace scripts {

using namespace kit;
using S = SceneEvents_36;
using com::quentyl::behavior::Script;

namespace {

// ---- Scene actors (regions and ids in Ids.h) ----
using namespace study;
// Scene actors that handlers and RESTORE remove. OPEN_DRAWER is recycled on entry while the drawer
// is still locked, so it only shows once DRAWER_UNLOCKS has set "StudioDrawer_Open".
constexpr ActorRef OPEN_DRAWER = sceneActor(OPEN_DRAWER_ACTOR);
constexpr ActorRef THE_BUST = sceneActor(BUST_ACTOR);
constexpr ActorRef THE_LETTER_OPENER = sceneActor(LETTER_OPENER_ACTOR);

// The typing sounds, which play only with the sound effects on.
constexpr Do SLOW_TYPING = loop({SLOW_TYPING_SOUND, 18});
// The second number is the one the fades use: fastTyping fades 18 (the slow loop) before looping
// on 19, and typingStops fades 19 and plays the end sound on 18.
constexpr Do FAST_TYPING = loop({FAST_TYPING_SOUND, 19});
constexpr Do TYPING_ENDS = play({TYPING_ENDS_SOUND, 18});

// ---- Hover labels ----
constexpr HoverRow HOVER[] = {
    {DOOR, "Door"},
    {MORE_BOOKS, "More books"},
    {BUST, "Decorative bust"},
    {BOOKS, "Books"},
    {WINDOW, "Window"},
    {FICTION_BOOKS, "Books - It's a bookcase, what were you expecting?"},
    {EVEN_MORE_BOOKS, "Even more books"},
    {LAMP, "Lamp"},
    {SOME_BOOKS, "Some books"},
    {LETTER_OPENER, "Letter opener"},
    {BILLS, "Bills"},
    {TYPEWRITER, "Old typewriter"},
    {BOOKCASE_DRAWERS, "Bookcase drawers"},
    {DESK_DRAWER, "Desk drawer"},
    {UNBELIEVABLE_BOOKS, "Ubelievable, more books!"},
};

// ---- The typewriter ----
constexpr Do DONT_BREAK_IT = say("I don't want to break it.");
// BlankPaper is marked KEEPS_ITEM and goes to feedPaper. Only TYPEWRITER_STARTS removes the paper
// from the inventory, so a refusal leaves it held.
constexpr Do NOTHING_HAPPENS = say("Nothing is happening...");
// Items on the typewriter: only BlankPaper reaches code; every other row is a fixed line.
constexpr Reply TYPEWRITER_REPLIES[] = {
    {"BlankPaper", handle<&S::feedPaper>(), {}, KEEPS_ITEM},
    {"Brush", say("It's very dusty yes, but I don't have", "time to clean it.")},
    {"Hammer", DONT_BREAK_IT},
    {"Paperweight", DONT_BREAK_IT},
    {"Batteries", say("It doesn't need any batteries...")},
    {"BlockNotes", NOTHING_HAPPENS},
    {"Magazine", NOTHING_HAPPENS},
    {"Wrench", DONT_BREAK_IT},
};

// ---- The desk drawer ----
constexpr Do ALREADY_OPEN = say("It's already open.");
// StudioDrawerKey keeps the item because DRAWER_UNLOCKS removes the key itself. BathroomKey and
// CarKey give the same line whatever the drawer's state.
constexpr Reply DRAWER_REPLIES[] = {
    {"StudioDrawerKey", handle<&S::drawerKey>(), {}, KEEPS_ITEM},
    {"LetterOpener", handle<&S::letterOpenerOnDrawer>()},
    {"Paperweight", say("I can't open the drawer with this.")},
    {"BathroomKey", ALREADY_OPEN},
    {"Rat", say("That would be cruel!")},
    {"CarKey", ALREADY_OPEN},
};

// ---- The bookcase ----
constexpr Do STICKY_PAGES = say("What's the point? It will just stick", "the pages together.");
// Shared by all six book regions in HOTSPOTS.
constexpr Reply BOOK_REPLIES[] = {
    {"Honey", STICKY_PAGES},
    {"Matches", say("The whole house will catch fire if I do that...")},
    {"Scissors", say("There is no reason to cut them.")},
    {"Glue", STICKY_PAGES},
};
constexpr Do ALREADY_OPEN_THEY = say("They are already open.");
// Item replies for the bookcase drawers; apart from Screwdriver and Rat they all say the drawers
// are open.
constexpr Reply BOOKCASE_DRAWER_REPLIES[] = {
    {"Hammer", ALREADY_OPEN_THEY},        {"Screwdriver", say("I don't see any screws.")},
    {"Paperweight", ALREADY_OPEN_THEY},   {"StudioDrawerKey", ALREADY_OPEN_THEY},
    {"StudioDoorKey", ALREADY_OPEN_THEY}, {"BathroomKey", ALREADY_OPEN_THEY},
    {"Rat", say("That would be cruel!")}, {"CarKey", ALREADY_OPEN_THEY},
};

// ---- The lamp, the window, the door ----
constexpr Do ALREADY_BROKEN = say("It's already broken.");
constexpr Do NO_TIME_TO_FIX = say("I have no time to try and fix it.");
// Pliers keep the item and go to pliersOnLamp, which replaces it with Wire or Wires. Scissors
// answer through scissorsOnLamp depending on "StudioWire_PickedUp".
constexpr Reply LAMP_REPLIES[] = {
    {"Pliers", handle<&S::pliersOnLamp>(), {}, KEEPS_ITEM},
    {"Hammer", ALREADY_BROKEN},
    {"Screwdriver", NO_TIME_TO_FIX},
    {"Paperweight", ALREADY_BROKEN},
    {"Batteries", say("It's not battery powered.")},
    {"Gloves", NO_TIME_TO_FIX},
    {"Scissors", handle<&S::scissorsOnLamp>()},
};
constexpr Do BARS_BLOCK = say("Even if I break the window, those metal", "bars are blocking the way out.");
// Every item the window answers gives the same bars line.
constexpr Reply WINDOW_REPLIES[] = {
    {"Hammer", BARS_BLOCK}, {"Paperweight", BARS_BLOCK}, {"Shovel", BARS_BLOCK}, {"Brick", BARS_BLOCK}};

// Clicking the door with nothing held leaves to the east corridor with the door sound and a
// closing door.
constexpr RoomExit TO_CORRIDOR{.target = sceneName(kSceneEastCorridor), .sound = sound::DoorB, .doorCloses = true};
constexpr Reply DOOR_REPLIES[] = {{"Screwdriver", handle<&S::screwdriverOnDoor>(), {}, KEEPS_ITEM}};

// In the order init registers them.
constexpr Hotspot HOTSPOTS[] = {
    direct(TYPEWRITER, handle<&S::typewriter>(), TYPEWRITER_REPLIES),
    direct(DOOR, leave(TO_CORRIDOR), DOOR_REPLIES),
    direct(DESK_DRAWER, handle<&S::drawer>(), DRAWER_REPLIES),
    direct(BUST, handle<&S::takeBust>()),
    direct(LETTER_OPENER, handle<&S::takeLetterOpener>()),
    direct(SOME_BOOKS,
           say("\"Computers for not-so-young people - Do not ", "fear the mouse, it's not a real rodent!\""),
           BOOK_REPLIES),
    direct(BOOKS, say("\"Encyclopedia of woodworks\" - Uncle used to be a carpenter", "when he was younger."),
           BOOK_REPLIES),
    direct(MORE_BOOKS,
           say("\"A game of chairs\". I remember these novels. 8 books,",
               "each 1000 pages long and it's not finished yet!"),
           BOOK_REPLIES),
    direct(EVEN_MORE_BOOKS, say("\"Encyclopaedia of the human body - Body parts from the A", "to the Z\""),
           BOOK_REPLIES),
    direct(UNBELIEVABLE_BOOKS,
           say("\"How to cope with murder\" - Books on how to overcome", "grief from past actions."), BOOK_REPLIES),
    direct(FICTION_BOOKS, say("\"The fantastic tales of Margulatis\" - Just a fiction novel."), BOOK_REPLIES),
    direct(LAMP, handle<&S::lamp>(), LAMP_REPLIES),
    direct(WINDOW, say("Metal bars are installed in front of the window.", "When did they become so paranoid?"),
           WINDOW_REPLIES),
    direct(BOOKCASE_DRAWERS, say("Nothing interesting in these drawers."), BOOKCASE_DRAWER_REPLIES),
    direct(BILLS, say("Just a bunch of old bills.")),
};

// ---- Restored on entry ----
constexpr Restore RESTORE[] = {
    {when("LetterOpener_PickedUp"), recycle(THE_LETTER_OPENER)},
    {when("LetterOpener_PickedUp"), dropRegion(LETTER_OPENER)},
    {when("Paperweight_PickedUp"), recycle(THE_BUST)},
    {when("Paperweight_PickedUp"), dropRegion(BUST)},
    {unless("StudioDrawer_Open"), recycle(OPEN_DRAWER)},
    {when("JournalPage04_PickedUp"), recycle(SHEET)},
    {unless("Studio_TypewriterUsed"), alpha(SHEET, 0)},
    {when("Studio_TypewriterUsed", unless("JournalPage04_PickedUp")), animate(SHEET, "Complete")},
    {when("Studio_TypewriterUsed", unless("JournalPage04_PickedUp")), place(SHEET, 263, 150)},
};

}  // namespace

// Order matters: restore runs before the hotspots are listened to, and the chase check sets
// "Cutscene" before the delayed death runs.
void S::init() {
  createPointer();
  recordScene(true);
  playDoorSoundIfDue();
  later(*this, 100, [](Script&) {
    autosave();
    keepRoomMusic(Music::Ingame10Hard);
  });
  // Each row's action runs only when its flag test holds, so a taken bust or letter opener is
  // recycled and its region dropped again.
  restore(RESTORE);
  if (!attributeIsTrue("Studio_TypewriterUsed"))
    later(*this, 200, [](S& room) { room.act(shoutTo(THE_TYPEWRITER, "_customEvent_MoveIdle")); });
  if (attributeIsTrue("Chased")) {
    setAttribute("Cutscene", rt::Value(true));
    // The death starts 500 after entry, so a chase that reaches the study always ends here.
    later(*this, 500, [](S& room) { room._customEvent_ChaseDeath(); });
  }
  listen(HOTSPOTS);
  listenCutsceneSteps(CUTSCENE);
  followPointer();
  showHoverLabels(HOVER);
}

// ---- The typewriter ----

void S::typewriter() {
  // Three cases: not used shows the moving keys; used but not taken hands over the note; the else
  // covers every case where the page is taken.
  const bool used = attributeIsTrue("Studio_TypewriterUsed"), taken = attributeIsTrue("JournalPage04_PickedUp");
  if (!used && !taken) {
    act(say("An old typewriter... Are those keys moving by ", "themselves!? I think I'm going crazy..."));
  } else if (used && !taken) {
    // Set first, so RESTORE recycles SHEET on later entries.
    act(setFlag("JournalPage04_PickedUp", true));
    act(recycle(SHEET));
    act(tellText("Inventory_Behaviour", "_customBlock_SceneNotePickup", "Note"));
    act(say("It's as if someone is trying to send me a message...", "I've put the sheet in the journal."));
    // Re-checks the held item after the note has entered the inventory.
    act(tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems"));
  } else {
    act(say("There is no more activity from the typewriter."));
  }
}

// Once used, the typewriter wants no more paper; during a chase the sheet stays held.
void S::feedPaper() {
  // Deselecting keeps the paper, since the row did not consume it.
  if (attributeIsTrue("Studio_TypewriterUsed")) {
    act(say("Looks like I'm not getting any other notes from the afterlife..."));
    deselect();
  } else if (!attributeIsTrue("Chased")) {
    run(TYPEWRITER_STARTS);
  }
}

void S::slowTyping() {
  // Called from KEYS_MOVE; with effects off, no typing sound plays at all.
  if (attributeIsTrue("OPT_SFXEnabled")) act(SLOW_TYPING);
}

void S::fastTyping() {
  if (!attributeIsTrue("OPT_SFXEnabled")) return;
  // Fades the slow loop before the fast one starts, so the two never overlap.
  act(fadeOut(18, 1));
  act(FAST_TYPING);
}

void S::typingStops() {
  if (!attributeIsTrue("OPT_SFXEnabled")) return;
  // Stops the fast loop before the end sound.
  act(fadeOut(19, 0.5));
  act(TYPING_ENDS);
}

// ---- The desk drawer ----

void S::drawer() {
  // While locked, one click in ten (randomInt 1 to 10 giving 10) gives the keyhole hint instead of
  // "It's locked".
  if (!attributeIsTrue("StudioDrawer_Open")) {
    act(Script::randomInt(1, 10) == 10 ? say("There is a keyhole in this drawer, I wonder", "where the key is...")
                                       : say("It's locked"));
  } else if (!attributeIsTrue("Hammer_PickedUp")) {
    act(setFlag("Hammer_PickedUp", true));
    act(addToInv("Hammer"));
    act(say("I've found a small hammer in here!"));
  } else if (!attributeIsTrue("Screwdriver_PickedUp")) {
    act(setFlag("Screwdriver_PickedUp", true));
    act(addToInv("Screwdriver"));
    act(say("There is also a screwdriver in the drawer! This", "will definitely be helpful!"));
  } else {
    act(say("There is nothing else in here"));
  }
}

// The key opens the locked drawer; on the open one it is refused like any other item.
void S::drawerKey() {
  if (attributeIsTrue("StudioDrawer_Open")) return refuse();
  // DRAWER_UNLOCKS sets "StudioDrawer_Open", clears the selection and removes the key, then runs
  // the counter chain 10 to 12.
  run(DRAWER_UNLOCKS);
}

void S::letterOpenerOnDrawer() {
  act(attributeIsTrue("StudioDrawer_Open") ? ALREADY_OPEN
                                           : say("The letter opener is too fragile to", "force the drawer open."));
}

// ---- Pickups ----

void S::takeBust() {
  // The flag drives the RESTORE rows that recycle the bust and drop its region on later entries.
  // The item added is "Paperweight", the name the other reply tables use.
  act(setFlag("Paperweight_PickedUp", true));
  act(dropRegion(BUST));
  act(recycle(THE_BUST));
  act(addToInv("Paperweight"));
  act(say("Despite the size, this decorative bust", "is pretty heavy."));
}

void S::takeLetterOpener() {
  // Same pattern as takeBust, keyed on "LetterOpener_PickedUp".
  act(setFlag("LetterOpener_PickedUp", true));
  act(dropRegion(LETTER_OPENER));
  act(recycle(THE_LETTER_OPENER));
  act(addToInv("LetterOpener"));
  act(say("A letter opener. I'll take it."));
}

// ---- The lamp and its wire ----

void S::lamp() {
  // Only the wording changes once the wire has been cut.
  act(attributeIsTrue("StudioWire_PickedUp") ? say("The lamp is beyond repair now.")
                                             : say("Pressing the switch does nothing.", "It must be broken."));
}

// The wire joins the corridor's into "Wires" when that one is held already; its pop-up
// starts at the stage's corner.
void S::pliersOnLamp() {
  if (attributeIsTrue("StudioWire_PickedUp")) {
    act(say("I've already cut the wire."));
    // A second use just deselects the pliers, which stay held.
    return deselect();
  }
  // Clears the selection before the wire is added, and the EvalSelectedItems call at the end
  // refreshes the inventory after it.
  act(setText("Selected_Item", "none"));
  act(setFlag("StudioWire_PickedUp", true));
  act(say("I've cut the wire from the lamp... it wasn't working", "anyway."));
  if (attributeIsTrue("CorridorWire_PickedUp")) {
    act(setText("ShowItem_Animation", "Wires_Inv"));
    // Example: with "CorridorWire_PickedUp" true, the held Wire is removed and Wires is added, so
    // only one wire item remains.
    act(removeFromInv("Wire"));
    act(addToInv("Wires", 0, 0));
  } else {
    act(addToInv("Wire", 0, 0));
  }
  act(tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems"));
}

void S::scissorsOnLamp() {
  act(attributeIsTrue("StudioWire_PickedUp") ? say("I've already cut the wire.")
                                             : say("I can't cut the wire with this,", "it's not strong enough."));
}

// ---- The door ----

void S::screwdriverOnDoor() {
  // Once "DoorHandle_PickedUp" is set, the screwdriver is refused like any other item; before that
  // it gets a hint and is deselected.
  if (attributeIsTrue("DoorHandle_PickedUp")) return refuse();
  act(say("No screws here. I should check the", "other doors..."));
  deselect();
}

// ---- Chases ----

// The study raises no chase of its own: the chase type is always 0.
void S::_customEvent_StartChase() { assign(*this, "_ChaseType", _ChaseType, 0.0); }

// runChaseDeath picks the variant from DEATHS by chase code and plays its timeline.
void S::_customEvent_ChaseDeath() { runChaseDeath(DEATHS); }

// Lists every table this room uses. HANDLER_ROWS collects the rows that handlers act directly
// instead of through HOTSPOTS or RESTORE.
kit::RoomTables S::tables() const {
  // The rows the handlers do in code.
  static constexpr Do HANDLER_ROWS[] = {
      shoutTo(THE_TYPEWRITER, "_customEvent_MoveIdle"),
      recycle(SHEET),
      SLOW_TYPING,
      FAST_TYPING,
      TYPING_ENDS,
      dropRegion(BUST),
      recycle(THE_BUST),
      dropRegion(LETTER_OPENER),
      recycle(THE_LETTER_OPENER),
  };
  // timelines names the two tables that handlers start with run().
  return {.hover = {HOVER},
          .hotspots = {HOTSPOTS},
          .restore = {RESTORE},
          .cutscenes = {CUTSCENE},
          .timelines = {TYPEWRITER_STARTS, DRAWER_UNLOCKS},
          .deaths = {&DEATHS},
          .actions = {HANDLER_ROWS}};
}

// Binds the underscore fields and the two event handlers to the script names without the
// underscore prefix.
RT_SCRIPT(S, "scripts.SceneEvents_36", com::quentyl::behavior::SceneScript) {
  c.attribute("Shadow", &S::_Shadow)
      .attribute("CutsceneDialog", &S::_CutsceneDialog)
      .attribute("ChaseActor", &S::_ChaseActor)
      .attribute("ChaseType", &S::_ChaseType)
      .attribute("Cursor", &S::_Cursor)
      .event("StartChase", &S::_customEvent_StartChase)
      .event("ChaseDeath", &S::_customEvent_ChaseDeath);
}

}  // namespace scripts
