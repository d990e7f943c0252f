#include "game/rooms/EastCorridor/SceneEvents_26.h"

#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptClass.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/DialogLines.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/RoomExit.h"
#include "game/kit/RoomLines.h"
#include "game/rooms/EastCorridor/Ids.h"

namespace scripts {

using namespace kit;
using namespace east_corridor;
using S = SceneEvents_26;
using com::quentyl::behavior::Script;

namespace {

// ---- Scene actors (the ids in Ids.h) ----
constexpr ActorRef BOX_LID = sceneActor(BOX_ACTOR);
// The inventory icon of the studio door's key.
constexpr int32_t STUDIO_DOOR_KEY_ICON = 165;
// The two rattles of a locked door (channel 23), the studio door's lock, the box forced.
constexpr int32_t RATTLES[] = {1165, 1166};
constexpr Do UNLOCKED = effect({1167, 17});
constexpr Do BOX_OPENS = animate(BOX_LID, "Open");
constexpr Do BOX_FORCED = effect({1187, 18});

// ---- Exits: during a chase the way back is open only from a chase of this room or the
// studio's; the studio door waits while this room's chaser stands before it ----
constexpr CodeRule BACK_WHILE_CHASED[] = {isCode(15, LEAVES), isCode(115, LEAVES), isCode(22, LEAVES), otherwise(DIES)};
constexpr CodeRule STUDIO_WHILE_CHASED[] = {isCode(15, STAYS), isCode(115, STAYS), isCode(22, DIES), otherwise(LEAVES)};
constexpr RoomExit TO_STAIRS{.target = "Scene_Corridor1", .sound = sound::DoorA, .whileChased = BACK_WHILE_CHASED};
constexpr RoomExit TO_STUDIO{
    .target = "Scene_Studio", .sound = sound::DoorB, .doorCloses = true, .whileChased = STUDIO_WHILE_CHASED};

// ---- Hover labels, the lens's labels, hotspots (in the order init registers them) ----
constexpr HoverRow HOVER[] = {
    {STUDIO_DOOR, "Door"},    {BOX, "Wooden box"},   {DRAWERS, "Drawers"},
    {WALLPAPER, "Wallpaper"}, {SECOND_DOOR, "Door"}, {BACK, "Go back"},
};
constexpr LensRow LENS[] = {
    {STUDIO_DOOR, "Door"}, {SECOND_DOOR, "Door"}, {WALLPAPER, "Torn wallpaper"},
    {BACK, "Move"},        {BOX, "Wooden box"},   {DRAWERS, "Drawer"},
};

constexpr Do KEY_DOESNT_FIT = say("The key doesn't fit.");
constexpr Do RANDOM_REFUSAL = tell("Dialog_Behaviour", "_customEvent_RandomDialog");
constexpr Reply SECOND_DOOR_REPLIES[] = {
    {"BathroomKey", handle<&S::bathroomKeyOnSecondDoor>(), {}, true},
    {"StudioDrawerKey", KEY_DOESNT_FIT},
    {"StudioDoorKey", KEY_DOESNT_FIT},
    {"CarKey", KEY_DOESNT_FIT},
    {"Screwdriver", RANDOM_REFUSAL, when("DoorHandle_PickedUp")},
    {"Screwdriver", say("No screws here. I should check the", "other doors...")},
};

constexpr Reply STUDIO_DOOR_REPLIES[] = {
    {"StudioDoorKey", handle<&S::unlockStudioDoor>(), unless("StudioDoorUnlocked"), true},
};

constexpr Do ALREADY_OPEN = say("The drawers are already open.");
constexpr Reply DRAWERS_REPLIES[] = {
    {"Hammer", ALREADY_OPEN},
    {"Paperweight", ALREADY_OPEN},
    {"StudioDrawerKey", ALREADY_OPEN},
    {"StudioDoorKey", ALREADY_OPEN},
    {"BathroomKey", ALREADY_OPEN},
    {"CarKey", ALREADY_OPEN},
    {"Matches", say("I don't want to set the house on fire.")},
};

constexpr Condition BOX_OPEN = when("SmallBox_Open");
constexpr Condition BOX_SHUT = unless("SmallBox_Open");
constexpr Reply BOX_REPLIES[] = {
    {"Paperweight", nothing(), BOX_OPEN, true},  // nothing at all: the paperweight stays in hand
    {"Paperweight", handle<&S::forceBox>(), BOX_SHUT, true},
    {"LetterOpener", say("It's already open."), BOX_OPEN},
    {"LetterOpener", say("The letter opener is not strong enough to force it open."), BOX_SHUT},
    {"StudioDoorKey", KEY_DOESNT_FIT},
    {"BathroomKey", say("It's already open.")},
};

// The drawers and the box answer a release over them, and only while the player may move.
constexpr Gate OVER_GATE{.canMove = true, .transition = false};

constexpr Hotspot HOTSPOTS[] = {
    probe(BACK, leave(TO_STAIRS)),
    probe(SECOND_DOOR, handle<&S::secondDoor>(), SECOND_DOOR_REPLIES),
    probe(STUDIO_DOOR, handle<&S::studioDoor>(), STUDIO_DOOR_REPLIES),
    probe(WALLPAPER, say("Nothing interesting here.")),
    direct(DRAWERS, say("There is nothing in the drawers."), DRAWERS_REPLIES, {}, OVER_GATE),
    direct(BOX, handle<&S::box>(), BOX_REPLIES, {}, OVER_GATE),
};

constexpr Restore RESTORE[] = {
    {when("SmallBox_Open"), BOX_OPENS},
    {when("Corridor3_Wallpaper_Removed"), recycle(sceneActor(WALLPAPER_ACTOR))},
    {when("Corridor3_Wallpaper_Removed"), dropRegion(WALLPAPER)},
    {unless("StudioDoorUnlocked"), recycle(sceneActor(OPEN_STUDIO_DOOR))},
};

}  // namespace

void S::init() {
  createPointer();
  recordScene(true);
  createClickProbe();
  playDoorSoundIfDue();
  scheduleEntry(EntryTask::SaveAndMusic);
  restore(RESTORE);
  placeClickProbeOnRelease();
  listen(HOTSPOTS);  // without the wallpaper, its region is gone and so is its hotspot
  lensOver(LENS, {.tellLens = false, .orGroup = true});
  followPointer();
  showHoverLabels(HOVER);
}

// A locked door rattles; a click while its sound still plays shows the line only.
void S::lockedDoorSound() {
  const int32_t n = Script::randomInt(1, 2);
  if (!attributeIsTrue("OPT_SFXEnabled") || _DoorLockedSoundPlaying) return;
  act(play({RATTLES[n == 1 ? 0 : 1], 23}));
  assign(*this, "_DoorLockedSoundPlaying", _DoorLockedSoundPlaying, true);
  later(*this, 1600, [](S& room) { assign(room, "_DoorLockedSoundPlaying", room._DoorLockedSoundPlaying, false); });
}

void S::secondDoor() {
  act(say("It's locked."));
  lockedDoorSound();
}

// The preview has no bathroom: the key's line promises a door that stays locked.
void S::bathroomKeyOnSecondDoor() {
  deselect();
  act(say("Got it! It's open now!"));
}

// The dialog box reads its lines when it draws, so lines written right after the
// trigger are the ones shown.
void S::studioDoor() {
  if (attributeIsTrue("StudioDoorUnlocked")) return act(leave(TO_STUDIO));
  Script::sayToScene("Dialog_Behaviour", "_customEvent_DialogTrigger");
  setDialog("The door is locked.", "none");
  lockedDoorSound();
}

void S::unlockStudioDoor() {
  setAttribute("Selected_Item", rt::Value("none"));
  act(removeFromInv("StudioDoorKey"));
  act(setFlag("StudioDoorUnlocked", true));
  act(UNLOCKED);
  act(tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems"));
  Script::sayToScene("Dialog_Behaviour", "_customEvent_DialogTrigger");
  setDialog("The key fits! It's unlocked now", "none");
  recycleLiveActorsOfType(STUDIO_DOOR_KEY_ICON);
}

void S::box() {
  if (attributeIsTrue("SmallBox_Open") && attributeIsTrue("StudioDrawerKey_PickedUp")) {
    Script::sayToScene("Dialog_Behaviour", "_customEvent_DialogTrigger");
    return setDialog("There is nothing else in the box", "none");
  }
  if (attributeIsTrue("SmallBox_Open")) {
    act(setFlag("StudioDrawerKey_PickedUp", true));
    act(addToInv("StudioDrawerKey", 247, 103));
    Script::sayToScene("Dialog_Behaviour", "_customEvent_DialogTrigger");
    return setDialog("There is a key inside the box!", "none");
  }
  Script::sayToScene("Dialog_Behaviour", "_customEvent_DialogTrigger");
  setDialog(Script::randomInt(1, 10) == 10 ? "It's locked, but it seems quite fragile..." : "It won't open", "none");
}

void S::forceBox() {
  act(setFlag("SmallBox_Open", true));
  setAttribute("Selected_Item", rt::Value("none"));
  act(removeFromInv("Paperweight"));
  act(BOX_OPENS);
  act(BOX_FORCED);
  act(tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems"));
  Script::sayToScene("Dialog_Behaviour", "_customEvent_DialogTrigger");
  setDialog("Brute force always does the trick!", "none");
}

// The aunt comes once the broken front door was found.
void S::_customEvent_StartChase() {
  assign(*this, "_ChaseType", _ChaseType, attributeIsTrue("Hall1_DoorBrokenFound") ? 2.0 : 0.0);
  if (_ChaseType == 2) startChase(115, CHASE);
}

void S::_customEvent_ChaseDeath() { runChaseDeath(DEATHS); }

kit::RoomTables S::tables() const {
  static constexpr Do HANDLER_ROWS[] = {UNLOCKED, BOX_FORCED, leave(TO_STUDIO)};
  static constexpr int32_t HANDLER_TYPES[] = {STUDIO_DOOR_KEY_ICON};
  return {.hover = {HOVER},
          .hotspots = {HOTSPOTS},
          .lens = {LENS},
          .restore = {RESTORE},
          .timelines = {CHASE},
          .deaths = {&DEATHS},
          .actions = {HANDLER_ROWS},
          .code = {{.types = HANDLER_TYPES, .sounds = RATTLES}}};
}

RT_SCRIPT(S, "scripts.SceneEvents_26", com::quentyl::behavior::SceneScript) {
  c.attribute("Shadow", &S::_Shadow)
      .attribute("ChaseActor", &S::_ChaseActor)
      .attribute("ChaseDeathType", &S::_ChaseDeathType)
      .attribute("ChaseType", &S::_ChaseType)
      .attribute("ClickActor", &S::_ClickActor)
      .attribute("Cursor", &S::_Cursor)
      .attribute("DoorLockedSound_Playing", "_DoorLockedSoundPlaying", &S::_DoorLockedSoundPlaying)
      .event("StartChase", &S::_customEvent_StartChase)
      .event("ChaseDeath", &S::_customEvent_ChaseDeath);
}

}  // namespace scripts
