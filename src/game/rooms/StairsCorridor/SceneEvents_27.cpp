/*
 * Sets up the stairs corridor's script and answers its clicks and item uses from constexpr tables.
 * On entry, init plays the first vision once, then reapplies saved state and registers the
 * hotspots and hover labels. The handlers and the reply rows share game attributes:
 * DoorHandle_PickedUp, Stairs_DrawerOpen, Glue_PickedUp and Stairs_VaseState. Each handler changes
 * these attributes, the RESTORE rows read them on the next entry, and the reply conditions read
 * them to pick a line. The three chase exits go through leave, so their rules pick a result from
 * ChaseState.
 */
#include "game/rooms/StairsCorridor/SceneEvents_27.h"

#include "engine/behavior/ScriptClass.h"
#include "game/chases/RoomChases.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/DialogLines.h"
#include "game/kit/GameValues.h"
#include "game/kit/MirrorReplies.h"
#include "game/kit/RoomExit.h"
#include "game/kit/RoomLines.h"
#include "game/rooms/StairsCorridor/Ids.h"

namespace scripts {

using namespace kit;
using namespace stairs_corridor;
using S = SceneEvents_27;
using com::quentyl::behavior::Script;

namespace {

// ---- Scene actors (the ids in Ids.h) ----
constexpr ActorRef HANDLE = sceneActor(HANDLE_ACTOR);
constexpr ActorRef OPEN_DRAWER = sceneActor(OPEN_DRAWER_ACTOR);
constexpr ActorRef THE_BOWL = sceneActor(BOWL_ACTOR);
// The drawer that opens is a new actor of type 680 at (292, 89) on "Scene1". drawers() issues it
// on the first click, and tables() lists it among the handler rows.
constexpr Do DRAWER_OPENS = create(OPENED_DRAWER_TYPE, 292, 89, "Scene1");
constexpr Do HAIR_IN_BOWL = animate(THE_BOWL, "Animation 1");

// ---- Exits: during a chase each leads away from the chaser or into it, by where the
// chase began (ChaseState) ----
constexpr CodeRule STAIRS_WHILE_CHASED[] = {between(1, 9, DIES), between(100, 109, DIES), otherwise(LEAVES)};
// For example, ChaseState 115 gives DIES and 120 gives STAYS, while 21 or no match gives LEAVES.
constexpr CodeRule RIGHT_WHILE_CHASED[] = {isCode(15, DIES),  isCode(115, DIES),  isCode(22, DIES),
                                           isCode(20, STAYS), isCode(120, STAYS), otherwise(LEAVES)};
// Code 21 is the corridor's own chase begun on the left, and here it gives STAYS rather than the
// default LEAVES.
constexpr CodeRule BEDROOM_WHILE_CHASED[] = {isCode(21, STAYS), isCode(10, DIES), otherwise(LEAVES)};
constexpr RoomExit TO_HALL{
    .target = "Scene_Hall01", .sound = sound::Creak, .fadeOut = 1.0, .whileChased = STAIRS_WHILE_CHASED};
constexpr RoomExit TO_EAST{.target = "Scene_Corridor3", .sound = sound::DoorA, .whileChased = RIGHT_WHILE_CHASED};
// The way west has no chase rules of its own, because goLeft checks for code 21 before it takes
// this exit.
constexpr RoomExit TO_WEST{.target = "Scene_Corridor2", .sound = sound::DoorA};
constexpr RoomExit TO_BEDROOM{
    .target = "Scene_Bedroom", .sound = sound::DoorB, .doorCloses = true, .whileChased = BEDROOM_WHILE_CHASED};

// ---- Hover labels and hotspots (in the order init registers them) ----
constexpr HoverRow HOVER[] = {
    {LEFT, "Go left"},         {DOOR, "Door"},       {SCONCE, "Sconce"},  {MIRROR, "Mirror"},
    {BOWL, "Decorative bowl"}, {DRAWERS, "Drawers"}, {RIGHT, "Go right"}, {STAIRS, "Stairs"},
};

// These two conditions test the same flag in opposite ways, so for each tool below exactly one of
// its two rows can match.
constexpr Condition HANDLE_TAKEN = when("DoorHandle_PickedUp");
constexpr Condition HANDLE_ON = unless("DoorHandle_PickedUp");
constexpr Do ALREADY_TAKEN = say("I've already taken the handle.");
constexpr Do MIGHT_BREAK = say("It might break the door handle...");
constexpr Do ALREADY_OPEN = say("It's already open.");
// The four keys answer "already open" whether or not the handle is still on the door.
constexpr Reply DOOR_REPLIES[] = {
    {"Screwdriver", ALREADY_TAKEN, HANDLE_TAKEN},
    {"Screwdriver", handle<&S::takeHandle>(), HANDLE_ON, true},
    {"Hammer", ALREADY_TAKEN, HANDLE_TAKEN},
    {"Hammer", MIGHT_BREAK, HANDLE_ON},
    {"LetterOpener", ALREADY_TAKEN, HANDLE_TAKEN},
    {"LetterOpener", say("I can't unscrew the handle with this."), HANDLE_ON},
    {"Paperweight", ALREADY_TAKEN, HANDLE_TAKEN},
    {"Paperweight", MIGHT_BREAK, HANDLE_ON},
    {"StudioDrawerKey", ALREADY_OPEN},
    {"StudioDoorKey", ALREADY_OPEN},
    {"BathroomKey", ALREADY_OPEN},
    {"CarKey", ALREADY_OPEN},
};

// A key gets "already open" here even before the first click opens the drawer, since these rows
// carry no condition.
constexpr Reply DRAWERS_REPLIES[] = {
    {"Hammer", say("No need to break it.")},
    {"StudioDrawerKey", ALREADY_OPEN},
    {"StudioDoorKey", ALREADY_OPEN},
    {"BathroomKey", ALREADY_OPEN},
    {"CarKey", ALREADY_OPEN},
    {"Matches", say("I don't want to set the house on fire.")},
};

constexpr Reply SCONCE_REPLIES[] = {
    {"Hammer", say("I don't want to be in the dark.")},
    {"Screwdriver", say("I don't need to remove it.")},
    {"Paperweight", say("I have no reason to break it.")},
    {"Wire", say("It's already working .")},
    {"Wires", say("It's already working .")},
};

constexpr auto MIRROR_REPLIES = mirrorReplies<Mirror::StairsCorridor>();

// The bowl by its state: 0 empty, 2 the hair in it, 3 the monkey made.
constexpr Condition EMPTY = equals("Stairs_VaseState", 0);
// Stairs_VaseState becomes 2 in hairIntoBowl and 3 in monkeyIntoBowl; 1 is never tested here.
constexpr Condition HAIR_IN = equals("Stairs_VaseState", 2);
constexpr Condition DONE = equals("Stairs_VaseState", 3);
constexpr Do DONT_BREAK = say("I don't want to break it.");
constexpr Do NO_POURING = say("There is no point in pouring the liquid in it.");
constexpr Do NO_WATER = say("There is no point in pouring water in it.");
constexpr Do STILL_MISSING = say("There is still something missing to my monkey...");
// The rows fall into three groups, one for each bowl state, so the same item can answer
// differently. For example, GluedMonkey gets a hint at 0, is taken in at 2 and does nothing at 3.
constexpr Reply BOWL_REPLIES[] = {
    {"Hair", handle<&S::hairIntoBowl>(), EMPTY, true},
    {"Brush", say("There is no time to clean it. "), EMPTY},
    {"Hammer", DONT_BREAK, EMPTY},
    {"Paperweight", DONT_BREAK, EMPTY},
    {"Shovel", DONT_BREAK, EMPTY},
    {"Hairpiece", say("I can't use it as it is now..."), EMPTY},
    {"TeaCup2", NO_POURING, EMPTY},
    {"BaldMonkey", STILL_MISSING, EMPTY},
    {"StuffedMonkey", STILL_MISSING, EMPTY},
    {"FlatMonkey", STILL_MISSING, EMPTY},
    {"Glue", say("It's not broken, I don't need to fix it."), EMPTY},
    {"TeaCup3", NO_WATER, EMPTY},
    {"GluedMonkey", say("I should put something in the bowl first..."), EMPTY},

    {"GluedMonkey", handle<&S::monkeyIntoBowl>(), HAIR_IN, true},
    {"Hammer", DONT_BREAK, HAIR_IN},
    {"Shovel", DONT_BREAK, HAIR_IN},
    {"TeaCup2", NO_POURING, HAIR_IN},
    {"BaldMonkey", say("The hair will not stick to the monkey by itself..."), HAIR_IN},
    {"StuffedMonkey", STILL_MISSING, HAIR_IN},
    {"FlatMonkey", STILL_MISSING, HAIR_IN},
    {"Glue", say("If I pour it directly in the bowl it will only make a mess..."), HAIR_IN},
    {"TeaCup3", NO_WATER, HAIR_IN},

    {"GluedMonkey", nothing(), DONE, true},  // nothing at all: the monkey stays in hand
    {"Hammer", DONT_BREAK, DONE},
    {"Shovel", DONT_BREAK, DONE},
    {"Brick", DONT_BREAK, DONE},
    {"Wrench", DONT_BREAK, DONE},
    {"TeaCup2", NO_POURING, DONE},
    {"CompleteMonkey", say("It already has hair."), DONE},
    {"TeaCup3", NO_WATER, DONE},
};

// STAIRS, RIGHT and DOOR leave through RoomExit values, so the chase rules apply to them. LEFT
// goes through goLeft instead.
constexpr Hotspot HOTSPOTS[] = {
    probe(STAIRS, leave(TO_HALL)),
    probe(RIGHT, leave(TO_EAST)),
    probe(DOOR, leave(TO_BEDROOM), DOOR_REPLIES),
    direct(LEFT, handle<&S::goLeft>()),
    direct(DRAWERS, handle<&S::drawers>(), DRAWERS_REPLIES),
    direct(SCONCE, say("This dim light makes the second floor corridor", "barely visible."), SCONCE_REPLIES),
    direct(BOWL, handle<&S::bowl>(), BOWL_REPLIES),
    direct(MIRROR, say("I can see my reflection on this dusty mirror...", "I look very tired!"), MIRROR_REPLIES),
};

// On re-entry, the handle is removed if it was taken and the open drawer is removed unless it was
// opened. The bowl shows its hair animation only at state 2; state 3 leaves the bowl's default
// look.
constexpr Restore RESTORE[] = {
    {when("DoorHandle_PickedUp"), recycle(HANDLE)},
    {unless("Stairs_DrawerOpen"), recycle(OPEN_DRAWER)},
    {equals("Stairs_VaseState", 2), animate(THE_BOWL, "Animation 2")},
};

}  // namespace

void S::init() {
  createPointer();
  recordScene(true);
  createClickProbe();
  // The vision plays only while VisionIntro holds the number 0. Setting it to 1 before the vision
  // runs keeps any later entry from replaying it.
  if (holdsNumberEqualTo(attribute("VisionIntro"), 0)) {
    startCutscene();
    setAttribute("VisionIntro", rt::Value(1));
    _customEvent_Vision1();
  }
  playDoorSoundIfDue();
  scheduleEntry(EntryTask::SaveAndMusic);
  restore(RESTORE);
  listen(HOTSPOTS);
  placeClickProbeOnRelease();
  followPointer();
  showHoverLabels(HOVER);
}

// The VISION timeline itself clears Cutscene and sets Can_Save at its end, which balances the
// startCutscene in init.
void S::_customEvent_Vision1() { run(VISION); }

// During the corridor's own chase that began on the left (21) the way left is closed.
void S::goLeft() {
  // Both tests are needed. In any other chase, and outside a chase, the way left is the ordinary
  // west exit.
  if (attributeIsTrue("Chased") && holdsNumberEqualTo(attribute("ChaseState"), 21))
    return act(say("I can't go there right now!"));
  act(leave(TO_WEST));
}

// The dialog box reads its lines when it draws, so the lines written after the
// trigger in this step are the ones shown.
void S::takeHandle() {
  // The flag is set first so that DOOR_REPLIES switches to "already taken" and RESTORE removes the
  // handle on later entries.
  act(setFlag("DoorHandle_PickedUp", true));
  act(addToInv("DoorHandle", 115, 55));
  Script::sayToScene("Dialog_Behaviour", "_customEvent_DialogTrigger");
  setDialog("I've removed the handle from the door.", "none");
  deselect();
  act(recycle(HANDLE));
}

void S::drawers() {
  // Successive clicks move through three stages: the first opens the drawer, the second gives the
  // glue once, and any later click gives the empty line.
  if (!attributeIsTrue("Stairs_DrawerOpen")) {
    act(setFlag("Stairs_DrawerOpen", true));
    act(say("Let's see what we have here..."));
    return act(DRAWER_OPENS);
  }
  if (!attributeIsTrue("Glue_PickedUp")) {
    act(setFlag("Glue_PickedUp", true));
    act(say("A bottle of glue! You never know when you will need it!"));
    return act(addToInv("Glue", 318, 72));
  }
  act(say("There is nothing else in the drawer."));
}

void S::bowl() {
  const rt::Value state = attribute("Stairs_VaseState");
  // A state other than 0, 2 or 3 gives no line at all.
  if (holdsNumberEqualTo(state, 0)) return act(say("A decorative bowl. It's empty."));
  if (holdsNumberEqualTo(state, 2)) return act(say("There is the hair I put in earlier."));
  if (holdsNumberEqualTo(state, 3)) act(say("A decorative bowl. There is sitll some hair in it."));
}

void S::hairIntoBowl() {
  // The selection is cleared first so that the inventory re-evaluation sent at the end sees no
  // item selected.
  setAttribute("Selected_Item", rt::Value("none"));
  act(removeFromInv("Hair"));
  // State 2 enables the GluedMonkey row that calls monkeyIntoBowl and makes RESTORE show the hair
  // animation.
  act(setNumber("Stairs_VaseState", 2));
  act(HAIR_IN_BOWL);
  act(say("I've placed the hair in the bowl."));
  act(tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems"));
}

// Unlike hairIntoBowl, this plays no bowl animation. State 3 only switches the replies and leaves
// RESTORE with nothing to reapply.
void S::monkeyIntoBowl() {
  setAttribute("Selected_Item", rt::Value("none"));
  act(removeFromInv("GluedMonkey"));
  act(say("My custom-made sock monkey now has hair!"));
  act(addToInv("CompleteMonkey", 240, 120));
  act(setNumber("Stairs_VaseState", 3));
  act(tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems"));
}

// The chase-death table is shared from RoomChases and is also exposed through tables().deaths.
void S::_customEvent_ChaseDeath() { runChaseDeath(chases::STAIRS_DEATHS); }

// The aunt comes down the corridor once the broken front door was found.
void S::_customEvent_StartChase() {
  // _ChaseType becomes 3.0 once the broken front door has been found, else 0.0. For example, with
  // Hall1_DoorBrokenFound false it is 0 and no chase starts.
  assign(*this, "_ChaseType", _ChaseType, attributeIsTrue("Hall1_DoorBrokenFound") ? 3.0 : 0.0);
  if (_ChaseType == 3) startChase(chases::STAIRS_CHASE_CODE, chases::STAIRS_CHASE);
}

kit::RoomTables S::tables() const {
  // These are the rows the handlers issue directly, rather than through the hotspot tables, listed
  // here so tables() exposes them too.
  static constexpr Do HANDLER_ROWS[] = {leave(TO_WEST), recycle(HANDLE), DRAWER_OPENS, HAIR_IN_BOWL};
  return {.hover = {HOVER},
          .hotspots = {HOTSPOTS},
          .restore = {RESTORE},
          .timelines = {VISION, chases::STAIRS_CHASE},
          .deaths = {&chases::STAIRS_DEATHS},
          .actions = {HANDLER_ROWS}};
}

// The engine sees each field under its name without the underscore, and each event under its name
// without the "_customEvent_" prefix.
RT_SCRIPT(S, "scripts.SceneEvents_27", com::quentyl::behavior::SceneScript) {
  c.attribute("Cursor", &S::_Cursor)
      .attribute("ClickActor", &S::_ClickActor)
      .attribute("NoiseActor", &S::_NoiseActor)
      .attribute("ChaseActor", &S::_ChaseActor)
      .attribute("ChaseType", &S::_ChaseType)
      .attribute("ChaseDeathType", &S::_ChaseDeathType)
      .event("Vision1", &S::_customEvent_Vision1)
      .event("ChaseDeath", &S::_customEvent_ChaseDeath)
      .event("StartChase", &S::_customEvent_StartChase);
}

}  // namespace scripts
