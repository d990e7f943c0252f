/*
 * Runs the aunt's bedroom from tables: hover labels, hotspot probes that pair a plain click with
 * per-item replies, two click-driven cut-scenes, and handlers for the bed, door, drawer, journal
 * and an arriving chase. On entry, init chooses which cut-scene starts from the JustWokeUp and
 * Bedroom_JournalDialogShow attributes, restores the drawer's look, hides the journal again if it
 * was taken, and starts a 5000 ms timer when the Chased attribute is set. The handlers set the
 * flags BedroomDrawer_Open, Journal_PickedUp, Brush_PickedUp and BlankPaper_PickedUp, which the
 * replies' conditions and later visits read. tables() lists the same tables, plus the rows the
 * handlers perform in code.
 */
#include "game/rooms/Bedroom/SceneEvents_28.h"

#include "engine/behavior/ScriptClass.h"
#include "game/chases/RoomChases.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/ClickGates.h"
#include "game/kit/GameValues.h"
#include "game/kit/InventoryPages.h"
#include "game/kit/MirrorReplies.h"
#include "game/kit/RoomEntry.h"
#include "game/kit/RoomExit.h"
#include "game/kit/RoomLines.h"
#include "game/rooms/Bedroom/Ids.h"
#include "runtime/List.h"

namespace scripts {

using namespace kit;
using namespace bedroom;
using S = SceneEvents_28;
using com::quentyl::behavior::Script;

namespace {

// ---- Scene actors (the ids in Ids.h) ----
constexpr ActorRef OPEN_DRAWER = sceneActor(OPEN_DRAWER_ACTOR);
// Removed by takeJournal, and removed again by init on every later entry once Journal_PickedUp is
// set.
constexpr ActorRef JOURNAL = sceneActor(JOURNAL_ACTOR);

// ---- Exits: the door zooms out toward the corridor; a chase that began here lets the
// player through, any other waits behind it ----
constexpr CodeRule DOOR_WHILE_CHASED[] = {isCode(10, LEAVES), otherwise(DIES)};
// Used by door() once the journal is taken and its first page read; whileChased holds the code
// rules that apply to this exit while a chase is on.
constexpr RoomExit TO_CORRIDOR{.target = "Scene_Corridor1",
                               .sound = sound::DoorA,
                               .soundLater = sound::DoorB,
                               .fadeOut = 1.0,
                               .doorCloses = true,
                               .clearsDialog = true,
                               .zoomX = 10,
                               .zoomY = 131,
                               .whileChased = DOOR_WHILE_CHASED};
// The bed's way out during a chase; bed() takes it only while Chased is set.
constexpr RoomExit UNDER_THE_BED{.target = "Scene_UnderBed",
                                 .sound = sound::DoorA,
                                 .fadeOut = 1.0,
                                 .clearsDialog = true,
                                 .zoomX = 188,
                                 .zoomY = 138};

// ---- Hover labels and hotspots (in the order init registers them) ----
constexpr HoverRow HOVER[] = {
    {DOOR, "Door"},       {BED, "Bed"},     {CURTAIN, "Curtain"}, {DRAWER, "Drawer"},
    {DRAWERS, "Drawers"}, {CHEST, "Chest"}, {MIRROR, "Mirror"},
};

// Shared by the bed, drawer and drawers replies, so the paint items answer the same everywhere.
constexpr Do NOT_PAINTING = say("I have better things to do than painting it.");
constexpr Do BURN_DOWN = say("I don't want to burn down the house...");
constexpr Do BURN_THE_HOUSE = say("I don't want to burn the house down.");

// Scissors go to scissorsOnBed, which answers by what the inventory pages hold instead of with a
// fixed line.
constexpr Reply BED_REPLIES[] = {
    {"Hammer", say("I have no reason to break it.")},
    {"Screwdriver", say("I have no reason to break it.")},
    {"Paint", NOT_PAINTING},
    {"BrushWithPaint", NOT_PAINTING},
    {"Beetle", say("There are already enough bed bugs there.")},
    {"Matches", BURN_DOWN},
    {"Magazine", say("Maybe another time...")},
    {"Scissors", handle<&S::scissorsOnBed>()},
};

// Every other item on the door gets whatever the probe gives unlisted items.
constexpr Reply DOOR_REPLIES[] = {{"Screwdriver", say("There are no screws on this side...")}};

constexpr Do BARS = say("Even if I break the window, metal bars are", "blocking the way out.");
constexpr Reply CURTAIN_REPLIES[] = {
    {"Hammer", BARS},
    {"Paperweight", BARS},
    {"Shovel", BARS},
    {"Brick", BARS},
    {"Scissors", say("There is no point in cutting the curtain.")},
};

// The mirror's replies come from the shared mirror tables for this room.
constexpr auto MIRROR_REPLIES = mirrorReplies<Mirror::Bedroom>();

// SHUT and OPEN split the drawer replies: an item listed twice answers by the drawer's state, e.g.
// Hammer says it is too light while shut and "It's already open." once BedroomDrawer_Open is set.
constexpr Condition SHUT = unless("BedroomDrawer_Open");
constexpr Condition OPEN = when("BedroomDrawer_Open");
constexpr Do ALREADY_OPEN = say("It's already open.");
constexpr Do NO_KEYHOLE = say("There is no keyhole.");
// Only the LetterOpener row while SHUT runs openDrawer; after that flag is set, the same item gets
// ALREADY_OPEN.
constexpr Reply DRAWER_REPLIES[] = {
    {"LetterOpener", handle<&S::openDrawer>(), SHUT, true},
    {"LetterOpener", ALREADY_OPEN, OPEN},
    {"Hammer", ALREADY_OPEN, OPEN},
    {"Screwdriver", ALREADY_OPEN, OPEN},
    {"Hammer", say("This hammer is not heavy enough to break it."), SHUT},
    {"Screwdriver", say("The screwdriver head is too big, it", "doesn't fit in the opening."), SHUT},
    {"StudioDrawerKey", NO_KEYHOLE, SHUT},
    {"StudioDoorKey", NO_KEYHOLE, SHUT},
    {"CarKey", NO_KEYHOLE, SHUT},
    {"BathroomKey", NO_KEYHOLE, SHUT},
    {"StudioDrawerKey", ALREADY_OPEN, OPEN},
    {"StudioDoorKey", ALREADY_OPEN, OPEN},
    {"CarKey", ALREADY_OPEN, OPEN},
    {"BathroomKey", ALREADY_OPEN, OPEN},
    {"Paint", NOT_PAINTING},
    {"BrushWithPaint", NOT_PAINTING},
    {"Rat", say("That would be cruel!")},
    {"Matches", BURN_THE_HOUSE},
};

constexpr Do NOT_LOCKED = say("The drawers are not locked...");
constexpr Reply DRAWERS_REPLIES[] = {
    {"Brush", say("I don't have time to clean it.")},
    {"Paint", NOT_PAINTING},
    {"BrushWithPaint", NOT_PAINTING},
    {"StudioDrawerKey", NOT_LOCKED},
    {"StudioDoorKey", NOT_LOCKED},
    {"BathroomKey", NOT_LOCKED},
    {"CarKey", NOT_LOCKED},
    {"Matches", BURN_THE_HOUSE},
    {"Sock", say("I'm trying to get out of here,", "I don't want to stay...")},
};

// While the journal lies on the chest, every item gets a random refusal.
constexpr Condition TAKEN = when("Journal_PickedUp");
constexpr Do WONT_BREAK = say("It's no use, it won't break!");
constexpr Do KEY_DOESNT_FIT = say("The key doesn't fit.");
// Every row carries TAKEN, so these answers apply only once the journal has been picked up.
constexpr Reply CHEST_REPLIES[] = {
    {"Hammer", WONT_BREAK, TAKEN},
    {"Paperweight", WONT_BREAK, TAKEN},
    {"LetterOpener", say("The letter opener is too fragile to force it open."), TAKEN},
    {"Screwdriver", say("I don't see any screws."), TAKEN},
    {"StudioDrawerKey", KEY_DOESNT_FIT, TAKEN},
    {"StudioDoorKey", KEY_DOESNT_FIT, TAKEN},
    {"BathroomKey", KEY_DOESNT_FIT, TAKEN},
    {"CarKey", KEY_DOESNT_FIT, TAKEN},
    {"Matches", BURN_DOWN, TAKEN},
    {"Brick", say("It's no use, it won't open!"), TAKEN},
};

// Each probe pairs the plain click on a region with that region's item replies.
constexpr Hotspot HOTSPOTS[] = {
    probe(BED, handle<&S::bed>(), BED_REPLIES),
    probe(DOOR, handle<&S::door>(), DOOR_REPLIES),
    probe(CURTAIN, say("It's dark now, I must have been asleep for a few hours"), CURTAIN_REPLIES),
    probe(MIRROR, say("An old mirror"), MIRROR_REPLIES),
    probe(DRAWER, handle<&S::drawer>(), DRAWER_REPLIES),
    probe(DRAWERS, say("Just some old clothes in here."), DRAWERS_REPLIES),
    probe(CHEST, handle<&S::takeJournal>(), CHEST_REPLIES),
};

// ---- The two cut-scenes: two boxes each, moved on by clicks ----
constexpr auto WAKE_UP =
    timeline(at(4000, line("My head hurts.... what just happened?", "Where am I? This looks like aunty's bedroom...")),
             at(4500, counter(1)));
// Counter codes link the rows to CUTSCENE: WAKE_UP's counter(1) is step 1, which runs this box;
// its counter(2) is step 2, which stops the cut-scene and runs WAKE_UP_ENDS.
constexpr auto WAKE_UP_SECOND_BOX =
    timeline(at(0, line("I must have fallen asleep... but how did I get here?", "I'd better take a look around...")),
             at(500, counter(2)));
// wakeUpEnds runs 300 ms after the second wake-up box is clicked away.
constexpr auto WAKE_UP_ENDS = timeline(at(300, handle<&S::wakeUpEnds>()));
// Counter 10 leads to REMARK_SECOND_BOX, whose counter 11 ends the cut-scene via END_AFTER_300.
constexpr auto JOURNAL_REMARK =
    timeline(at(400, line("That was uncle's handwriting... He must have been", "delirious during his final days...")),
             at(900, counter(10)));
constexpr auto REMARK_SECOND_BOX =
    timeline(at(0, line("I'd better look for auntie; she might be able to explain", "what this is all about.")),
             at(500, counter(11)));
// Codes 1–2 belong to the wake-up and 10–11 to the journal remark; a click on the box whose
// counter is 2 stops the cut-scene, and so does one on the box whose counter is 11.
constexpr CutsceneStep CUTSCENE[] = {
    {.code = 1, .next = 0, .then = WAKE_UP_SECOND_BOX},
    {.code = 2, .stop = true, .next = 0, .then = WAKE_UP_ENDS},
    {.code = 10, .next = 0, .then = REMARK_SECOND_BOX},
    {.code = 11, .stop = true, .next = 0, .then = END_AFTER_300},
};

// A chase followed the player in: 5 s to hide under the bed.
constexpr auto CHASER_FOLLOWS = timeline(at(5000, handle<&S::chaseArrives>()));
// The inventory redrawn once the journal is in it.
constexpr auto REFRESH_INVENTORY = timeline(at(50, tell("Inventory_Behaviour", "_customEvent_RefreshInv")));

// Until the drawer is opened, each entry hides the open-drawer picture; openDrawer shows it again
// with alpha 1.
constexpr Restore RESTORE[] = {
    {unless("BedroomDrawer_Open"), alpha(OPEN_DRAWER, 0)},
};

}  // namespace

void S::init() {
  createPointer();
  recordScene(true);
  createClickProbe();
  // On a return visit the room music is kept at once; on the first visit wakeUpEnds starts it.
  if (attributeIsTrue("JustWokeUp")) keepRoomMusic(Music::Ingame10Hard);
  // The first visit marks JustWokeUp and starts the wake-up cut-scene, whose first line appears
  // after 4000 ms.
  if (!attributeIsTrue("JustWokeUp")) {
    setAttribute("JustWokeUp", rt::Value(true));
    startCutscene();
    run(WAKE_UP);
  }
  if (attributeIsTrue("JustWokeUp") && !attributeIsTrue("Bedroom_JournalDialogShow")) {
    setAttribute("Bedroom_JournalDialogShow", rt::Value(true));
    startCutscene();
    run(JOURNAL_REMARK);
  }
  // Restore runs before the journal check, the door sound and the entry save.
  restore(RESTORE);
  playDoorSoundIfDue();
  scheduleEntry(EntryTask::Save);
  // The journal was taken on an earlier visit: it is removed from the chest again.
  if (attributeIsTrue("Journal_PickedUp")) act(recycle(JOURNAL));
  // Entering while chased gives the player 5000 ms before chaseArrives.
  if (attributeIsTrue("Chased")) run(CHASER_FOLLOWS);
  placeClickProbeOnRelease();
  listen(HOTSPOTS);
  listenCutsceneSteps(CUTSCENE);
  followPointer();
  showHoverLabels(HOVER);
}

// Ends the wake-up cut-scene and starts the room music that return visits keep in init.
void S::wakeUpEnds() {
  keepRoomMusic(Music::Ingame10Hard);
  finishCutscene();
}

void S::bed() {
  // While chased, the bed leads to the under-the-bed scene instead of the remark.
  if (attributeIsTrue("Chased")) return act(leave(UNDER_THE_BED));
  act(say("This bed has definitely seen better days."));
}

// Scans the four inventory pages. If any of them lists FlatMonkey, a fixed line answers; otherwise
// a random dialog does. A page whose list is null is skipped.
void S::scissorsOnBed() {
  for (const char* page : {"Inventory", "Inventory2", "Inventory3", "Inventory4"})
    if (auto items = listAttribute(page); items && items->contains(rt::Value("FlatMonkey")))
      return act(say("The pillow fill doesn't suit my needs. ", "There must be something better somewhere else."));
  act(tell("Dialog_Behaviour", "_customEvent_RandomDialog"));
}

// Checks run in order: the journal must be taken, then its first page read, before the corridor
// exit is used.
void S::door() {
  if (!attributeIsTrue("Journal_PickedUp")) return act(say("I should take a look around first..."));
  if (!attributeIsTrue("JournalPage01_Read"))
    return act(say("I feel I should take a look at the", "file folder I just picked up..."));
  act(leave(TO_CORRIDOR));
}

// While the drawer is stuck, randomInt(1, 3) returning 1 gives the hint and any other value the
// plain line.
void S::drawer() {
  if (!attributeIsTrue("BedroomDrawer_Open")) {
    if (Script::randomInt(1, 3) == 1)
      return act(say("I can see what's holding the drawer, maybe ", "I can push it with something thin enough...."));
    return act(say("The drawer is stuck. I think something", "inside is preventing me to open it..."));
  }
  // Once open, the drawer gives the brush first, then the paper on the next click, then only the
  // empty line; each item is added at (95, 187).
  if (!attributeIsTrue("Brush_PickedUp") && !attributeIsTrue("BlankPaper_PickedUp")) {
    act(addToInv("Brush", 95, 187));
    act(setFlag("Brush_PickedUp", true));
    return act(say("A face brush, hmmm I might be able to use this somewhere..."));
  }
  if (attributeIsTrue("Brush_PickedUp") && !attributeIsTrue("BlankPaper_PickedUp")) {
    act(addToInv("BlankPaper", 95, 187));
    act(setFlag("BlankPaper_PickedUp", true));
    return act(say("There are a few blank A4 sheets. I've taken them,", "they might come in handy."));
  }
  act(say("There is nothing else in the drawer"));
}

// Reached only from the LetterOpener reply while the drawer is shut. The held item is cleared
// before the inventory re-evaluates its selected items.
void S::openDrawer() {
  act(setFlag("BedroomDrawer_Open", true));
  act(alpha(OPEN_DRAWER, 1));
  setAttribute("Selected_Item", rt::Value("none"));
  act(effect({sound::DrawerOpens, 18}));
  act(tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems"));
  act(say("It's open now!"));
}

// The journal goes onto the first page before the phone (kit/InventoryPages.h).
void S::takeJournal() {
  // A second click on the chest finds only the closed chest.
  if (attributeIsTrue("Journal_PickedUp")) return act(say("The chest won't open!"));
  // The journal is inserted ahead of the phone rather than appended.
  addAheadOfPhone([this] { act(addToInv("Journal", 0, 0)); });
  act(setFlag("Journal_PickedUp", true));
  act(recycle(JOURNAL));
  // The two dialog lines are set as attributes before DialogTrigger, so the dialog shows this
  // text.
  setAttribute("Dialog", rt::Value("It's a file folder - could it be my uncle's? Yet most of the"));
  setAttribute("Dialog2", rt::Value("pages have been torn out, what could have happened to it?"));
  Script::sayToScene("Dialog_Behaviour", "_customEvent_DialogTrigger");
  act(tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems"));
  // The inventory is told to redraw 50 ms later, once the journal is in it.
  run(REFRESH_INVENTORY);
}

// A chase followed the player in: 5 s to hide under the bed.
void S::chaseArrives() {
  // Nothing happens if the scene is already changing (for instance, the player went under the bed)
  // or a cut-scene runs. Otherwise Cutscene is set before the death plays.
  if (sceneTransitioning() || attributeIsTrue("Cutscene")) return;
  setAttribute("Cutscene", rt::Value(true));
  _customEvent_ChaseDeath();
}

// The bedroom chooses no chase of its own.
void S::_customEvent_StartChase() { assign(*this, "_ChaseType", _ChaseType, 0.0); }

// Both the game data's ChaseDeath event and chaseArrives end up here.
void S::_customEvent_ChaseDeath() { runChaseDeath(chases::BEDROOM_DEATHS); }

// HANDLER_ROWS lists the rows that bed, door, openDrawer, takeJournal and init perform in code, so
// the tables name everything the room does.
kit::RoomTables S::tables() const {
  // The rows the handlers do in code.
  static constexpr Do HANDLER_ROWS[] = {leave(UNDER_THE_BED), leave(TO_CORRIDOR), alpha(OPEN_DRAWER, 1),
                                        effect({sound::DrawerOpens, 18}), recycle(JOURNAL)};
  return {.hover = {HOVER},
          .hotspots = {HOTSPOTS},
          .restore = {RESTORE},
          .cutscenes = {CUTSCENE},
          .timelines = {WAKE_UP, JOURNAL_REMARK, CHASER_FOLLOWS, REFRESH_INVENTORY},
          .deaths = {&chases::BEDROOM_DEATHS},
          .actions = {HANDLER_ROWS}};
}

// Binds the members to the game data's attribute names and routes the StartChase and ChaseDeath
// events.
RT_SCRIPT(S, "scripts.SceneEvents_28", com::quentyl::behavior::SceneScript) {
  c.attribute("Cursor", &S::_Cursor)
      .attribute("ClickActor", &S::_ClickActor)
      .attribute("CutsceneDialog", &S::_CutsceneDialog)
      .attribute("ChaseActor", &S::_ChaseActor)
      .attribute("ChaseType", &S::_ChaseType)
      .attribute("DialogTimer", &S::_DialogTimer)
      .attribute("TutorialPhase", &S::_TutorialPhase)
      .attribute("ClickX", &S::_ClickX)
      .attribute("ClickY", &S::_ClickY)
      .event("StartChase", &S::_customEvent_StartChase)
      .event("ChaseDeath", &S::_customEvent_ChaseDeath);
}

}  // namespace scripts
