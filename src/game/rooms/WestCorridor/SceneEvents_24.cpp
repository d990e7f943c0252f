/*
 * Drives the west corridor from constexpr tables: hover labels, hotspots with their item replies,
 * the glyph cut-scene steps and the state restored on entry. init registers these tables and
 * tables() hands the same ones out. The flags KidRoom_Unlocked, PictureGhostBlocked and
 * CorridorWire_PickedUp are the shared state: the handlers set them, the Condition rows test them
 * to pick which door, portrait or sconce hotspot answers, and RESTORE replays their visible
 * effects on re-entry. Handlers that need more than one row are member functions reached through
 * handle<>. The portrait's looks and its kill go to Corridor002_Behaviour by message, and the
 * chase death goes to the DeathPlan in SceneEvents_24Data.cpp.
 */
#include "game/rooms/WestCorridor/SceneEvents_24.h"

#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"
#include "game/kit/RoomEntry.h"
#include "game/kit/RoomExit.h"
#include "game/kit/RoomLines.h"
#include "game/rooms/WestCorridor/Ids.h"

namespace scripts {

using namespace kit;
using namespace west_corridor;
using S = SceneEvents_24;
using com::quentyl::behavior::Script;

namespace {

// ---- Scene actors (the ids in Ids.h) and what the script creates ----
constexpr ActorRef LIGHT = sceneActor(LIGHT_ACTOR);
// The overlay's type and layer are used by dimTheRoom and are also listed in tables() as
// HANDLER_TYPES and HANDLER_LAYERS, so a change here reaches both.
constexpr int32_t OVERLAY_TYPE = actor::Shadow;
constexpr const char* OVERLAY_LAYER = "Scene3";
// Played by dimTheRoom and listed in tables() among HANDLER_ROWS, since it is run from handler
// code rather than from a table row.
constexpr Do LIGHT_DEAD = animate(LIGHT, "Animation 1");
// The protection glyph over the portrait, painted or restored.
constexpr Do GLYPH = create(GLYPH_TYPE, 213, 82, "Scene2");
// Created only by fitHandle, at scene point (148, 157) on Scene1.
constexpr Do FITTED_HANDLE = create(HANDLE_TYPE, 148, 157, "Scene1");
// The portrait's behaviour. The room sends it PaintingChange when the door is unlocked,
// PaintingDeath when the portrait strikes and PaintingRevert during the glyph cut-scene.
constexpr const char* PAINTING_BEHAVIOUR = "Corridor002_Behaviour";

// ---- Exits: the way back leads into the chaser during any chase ----
constexpr CodeRule BACK_WHILE_CHASED[] = {otherwise(DIES)};
// Every chase code falls through to otherwise(DIES), so leaving this way during any chase means
// death.
constexpr RoomExit TO_STAIRS{.target = "Scene_Corridor1", .sound = sound::DoorA, .whileChased = BACK_WHILE_CHASED};
// Reached only from openedDoor once the glyph blocks the portrait, which is why it also appears in
// tables()' HANDLER_ROWS.
constexpr RoomExit TO_KID_ROOM{.target = "Scene_KidRoom",
                               .soundLater = sound::DoorA,
                               .fadeOut = 1.0,
                               .doorCloses = true,
                               .zoomX = 134,
                               .zoomY = 121};

// ---- Hover labels and hotspots (in the order init registers them) ----
constexpr HoverRow HOVER[] = {
    {PORTRAIT, "Painting"}, {BACK, "Go back"},        {KID_DOOR, "Door"},
    {SCONCE, "Sconce"},     {WALLPAPER, "Wallpaper"}, {SECOND_PAINTING, "Depressing painting"},
};

// One reply shared by the two studio keys, since neither fits this door.
constexpr Do NOT_A_KEY = say("It's not the right key...", "Besides, the handle is missing.");
// Only DoorHandle changes anything, by running fitHandle; every other listed item just gets its
// own line.
constexpr Reply LOCKED_DOOR_REPLIES[] = {
    {"DoorHandle", handle<&S::fitHandle>(), {}, true},
    {"Hammer", say("It won't work...")},
    {"LetterOpener", say("It's not a letter...")},
    {"Paint", say("I already like its color.")},
    {"Screwdriver", say("I can't see any screws.")},
    {"Paperweight", say("It's not heavy enough to break the door.")},
    {"StudioDrawerKey", NOT_A_KEY},
    {"StudioDoorKey", NOT_A_KEY},
};

// WIRE_ON and WIRE_CUT test the same flag in opposite senses, so of any pair of rows split by
// them, only one can match at a time.
constexpr Condition WIRE_ON = unless("CorridorWire_PickedUp");
constexpr Condition WIRE_CUT = when("CorridorWire_PickedUp");
constexpr Do DONT_BREAK = say("I don't want to break it.");
constexpr Do NEED_WIRES = say("I need these wires.");
// Pliers cut the wire only while it is on; after that the second Pliers row answers. Wire gets
// "already wired" before the cut and NEED_WIRES after it. The breaking items and the scissors have
// rows only while the wire is on.
constexpr Reply SCONCE_REPLIES[] = {
    {"Pliers", handle<&S::cutWire>(), WIRE_ON, true},
    {"Pliers", say("I've already taken the wire."), WIRE_CUT},
    {"Screwdriver", say("I can't see any screws.")},
    {"Hammer", DONT_BREAK, WIRE_ON},
    {"Paperweight", DONT_BREAK, WIRE_ON},
    {"Shovel", DONT_BREAK, WIRE_ON},
    {"Brick", DONT_BREAK, WIRE_ON},
    {"Wire", say("It's already wired."), WIRE_ON},
    {"Scissors", say("Divo! These scissors are not sharp", "enough to cut the wire!"), WIRE_ON},
    {"Wire", NEED_WIRES, WIRE_CUT},
    {"Wires", NEED_WIRES, WIRE_CUT},
};

constexpr Do DONT_RUIN = say("I don't want to ruin it.");
// Shared by the second painting and by the portrait while it is harmless.
constexpr Reply PAINTING_REPLIES[] = {
    {"Hammer", DONT_BREAK},     {"LetterOpener", DONT_RUIN}, {"Paint", DONT_RUIN},
    {"Screwdriver", DONT_RUIN}, {"Paperweight", DONT_RUIN},  {"BrushWithPaint", DONT_RUIN},
};

// The portrait's three states (the kid-room door opened, the glyph painted).
constexpr Condition HARMLESS = unless("KidRoom_Unlocked", unless("PictureGhostBlocked"));
// With neither flag set the portrait is HARMLESS. The door unlocked without the glyph makes it
// KILLER, and both flags set make it BLOCKED. init's music test is the same as KILLER.
constexpr Condition KILLER = when("KidRoom_Unlocked", unless("PictureGhostBlocked"));
constexpr Condition BLOCKED = when("KidRoom_Unlocked", when("PictureGhostBlocked"));
// Any of the six STRIKES items used on the killer portrait runs portraitStrikes, the same path as
// opening the door without the glyph.
constexpr Do STRIKES = handle<&S::portraitStrikes>();
// The BrushWithPaint row that paints the glyph holds only while the wallpaper flag is set.
constexpr Condition REMOVED = when("Corridor3_Wallpaper_Removed");
constexpr Condition STILL_ON = unless("Corridor3_Wallpaper_Removed");
// Asks the dialog behaviour for one of its random lines instead of a fixed reply.
constexpr Do RANDOM_REFUSAL = tell("Dialog_Behaviour", "_customEvent_RandomDialog");
constexpr Reply KILLER_REPLIES[] = {
    {"Hammer", STRIKES, {}, true},
    {"LetterOpener", STRIKES, {}, true},
    {"Screwdriver", STRIKES, {}, true},
    {"WoodenBoards", STRIKES, {}, true},
    {"Matches", STRIKES, {}, true},
    {"Nails", STRIKES, {}, true},
    {"BrushWithPaint", handle<&S::paintGlyph>(), REMOVED, true},
    {"Brush", say("I could try to replicate the glyph, but I will", "need something more than just the brush."),
     REMOVED},
    {"Paint", say("I could try to replicate the glyph, but I will", "need something more than just the paint."),
     REMOVED},
    {"Brush", say("I don't know what to do with it."), when("JournalPage04_Read")},
    {"Paint", say("I don't know what to do with it."), when("JournalPage04_Read")},
    {"Brush", RANDOM_REFUSAL},
    {"Paint", RANDOM_REFUSAL},
    {"BrushWithPaint", say("I don't know what to draw with it."), when("JournalPage04_Read")},
    {"BrushWithPaint", say("I don't know what to do with it.")},
};

// A region answers through one hotspot per state; the rows whose state a click can
// bring about come first, so one click never answers twice. While a condition fails
// its hotspot does nothing at all (a portrait blocked before its door was opened does
// not arise in play and answers nothing).
constexpr Hotspot HOTSPOTS[] = {
    onlyWhen(probe(KID_DOOR, handle<&S::openedDoor>()), when("KidRoom_Unlocked", when("Can_Move"))),
    onlyWhen(probe(KID_DOOR, say("I can't open it, the handle is missing."), LOCKED_DOOR_REPLIES),
             unless("KidRoom_Unlocked")),
    probe(BACK, leave(TO_STAIRS), say("I can't use these two items together")),
    probe(SECOND_PAINTING, say("\"Buckets of Sadness\"", "1817 - by Orvel Tasch."), PAINTING_REPLIES),
    probe(WALLPAPER, say("Nothing interesting here.")),
    onlyWhen(direct(PORTRAIT, say("I still can't believe it, but this", "\"protection glyph\" seems to have worked!"),
                    say("I'm not touching it anymore!")),
             BLOCKED),
    onlyWhen(direct(PORTRAIT, say("I have a bad feeling about this..."), KILLER_REPLIES), KILLER),
    onlyWhen(direct(PORTRAIT, say("It's a portrait of my grandma.", "I never had the chance to meet her."),
                    PAINTING_REPLIES),
             HARMLESS),
    onlyWhen(direct(SCONCE, say("No more flickering now!"), SCONCE_REPLIES), WIRE_CUT),
    onlyWhen(
        direct(SCONCE, say("This light's flickering is driving me nuts.", "The wires are exposed..."), SCONCE_REPLIES),
        WIRE_ON),
};

// ---- The glyph's cut-scene ----
constexpr auto GLYPH_FIRST_BOX = timeline(at(500, counter(1)));
// Step 1 of the glyph chain. At 500 a shadow is created on PauseLayer and faded in. At 3500 the
// portrait is told to revert, the glyph is created and the shadow fades out, so the glyph appears
// under it. At 4500 the shadow is recycled and the line is shown, and at 4800 counter(3) reaches
// CUTSCENE code 3.
constexpr auto GLYPH_PAINTED =
    timeline(at(500, create(actor::Shadow, 0, 0, "PauseLayer", SHADOW)), at(500, fadeTo(SHADOW, 0, 0)),
             at(500, fadeTo(SHADOW, 1, 1)), at(3500, tell(PAINTING_BEHAVIOUR, "_customEvent_PaintingRevert")),
             at(3500, GLYPH), at(3500, fadeTo(SHADOW, 0, 1)), at(4500, recycle(SHADOW)),
             at(4500, line("I can't believe I managed to replicate the glyph so easily.",
                           "It felt as if something was guiding my hand!")),
             at(4800, counter(3)));
// The last step: the music fades, BackgroundMusic returns to Ingame10 (the portrait is no longer a
// threat), and the cut-scene ends at 300.
constexpr auto GLYPH_ENDS =
    timeline(at(0, fadeOut(4, 2)), at(0, setText("BackgroundMusic", "Ingame10")), at(300, endCutscene()));
// The chain is paintGlyph running GLYPH_FIRST_BOX, whose counter(1) matches code 1
// (GLYPH_PAINTED), whose counter(3) matches code 3 (GLYPH_ENDS).
constexpr CutsceneStep CUTSCENE[] = {
    {.code = 1, .stop = true, .next = 2, .then = GLYPH_PAINTED},
    {.code = 3, .stop = true, .next = 0, .then = GLYPH_ENDS},
};

// Rebuilds on entry what the handlers left behind: the glyph if it was painted, no open door or
// teddy bear while the door is locked, and the dark overlay if the wire was cut. dimTheRoom is its
// own handler so that this row and cutWire share it.
constexpr Restore RESTORE[] = {
    {when("PictureGhostBlocked"), GLYPH},
    {unless("KidRoom_Unlocked"), recycle(sceneActor(OPEN_KID_DOOR))},
    {unless("KidRoom_Unlocked"), recycle(sceneActor(TEDDY_BEAR))},
    {when("CorridorWire_PickedUp"), handle<&S::dimTheRoom>()},
};

}  // namespace

void S::init() {
  createPointer();
  recordScene(true);
  createClickProbe();
  playDoorSoundIfDue();
  scheduleEntry(EntryTask::Save);
  restore(RESTORE);
  // tense matches the KILLER condition. It chooses Ingame11 while the portrait can strike, the
  // same track fitHandle switches to when it unlocks the door.
  const bool tense = attributeIsTrue("KidRoom_Unlocked") && !attributeIsTrue("PictureGhostBlocked");
  keepRoomMusic(tense ? Music::Ingame11 : Music::Ingame10Hard);
  listen(HOTSPOTS);
  listenCutsceneSteps(CUTSCENE);
  placeClickProbeOnRelease();
  followPointer();
  showHoverLabels(HOVER);
}

// The dark overlay of a cut wire, and the dead light.
void S::dimTheRoom() {
  // createOnLayer may give no actor, so only the alpha step is guarded; the light animation plays
  // either way. An alpha of 0.5 leaves the room half dark.
  auto overlay = createOnLayer(OVERLAY_TYPE, 0, 0, OVERLAY_LAYER);
  act(LIGHT_DEAD);
  if (overlay) overlay->setAlpha(0.5);
}

// Does nothing during a chase, so the handle stays in the inventory. Once KidRoom_Unlocked is set,
// the locked-door hotspot stops answering and the portrait's KILLER hotspot takes over. Setting
// Can_Move to false keeps the opened-door hotspot silent until Can_Move is true again.
void S::fitHandle() {
  if (attributeIsTrue("Chased")) return;
  setAttribute("Selected_Item", rt::Value("none"));
  act(FITTED_HANDLE);
  act(setFlag("KidRoom_Unlocked", true));
  act(removeFromInv("DoorHandle"));
  act(tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems"));
  act(say("The handle fits perfectly!"));
  act(tell(PAINTING_BEHAVIOUR, "_customEvent_PaintingChange"));
  act(musicFadeIn(4, 4));
  act(setText("BackgroundMusic", "Ingame11"));
  act(beginCutscene());
  act(setFlag("Can_Move", false));
}

// Past the glyph the door leads into the kid's room; without it the portrait strikes.
void S::openedDoor() {
  // The glyph decides: when it is painted the player leaves into the kid's room; otherwise opening
  // the door sets the portrait off.
  if (attributeIsTrue("PictureGhostBlocked")) return act(leave(TO_KID_ROOM));
  portraitStrikes();
}

// Sets Cutscene and clears Can_Move before handing the kill to the portrait's behaviour, which is
// shared by the door path and the KILLER_REPLIES items.
void S::portraitStrikes() {
  act(setFlag("Cutscene", true));
  act(setFlag("Can_Move", false));
  act(tell(PAINTING_BEHAVIOUR, "_customEvent_PaintingDeath"));
}

// Reached only while WIRE_ON. Setting the flag switches the sconce to its WIRE_CUT hotspot, and
// the stairs corridor's light is told to go off. If the studio wire was already taken, the single
// Wire leaves the inventory and the combined Wires is added with an effect; otherwise the Wire is
// added. Both paths end by re-evaluating the selected items.
void S::cutWire() {
  setAttribute("Selected_Item", rt::Value("none"));
  act(setFlag("CorridorWire_PickedUp", true));
  act(say("I've cut the wire... the light from the staircase should", "be enough to let me see around here..."));
  act(tell("Corridor1_Light_Behaviour", "_customEvent_LightOff"));
  dimTheRoom();
  if (attributeIsTrue("StudioWire_PickedUp")) {
    // ShowItem_Animation is set before the add-with-effect message goes out.
    setAttribute("ShowItem_Animation", rt::Value("Wires_Inv"));
    act(removeFromInv("Wire"));
    Script::sayToScene("Inventory_Behaviour", "_customBlock_SCENEAddToInvWithEffect", rt::makeList("Wires", 0, 0));
  } else {
    act(addToInv("Wire", 0, 0));
  }
  act(tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems"));
}

// The portrait is blocked from the first stroke, whatever happens to the cut-scene.
void S::paintGlyph() {
  if (attributeIsTrue("Chased")) return;
  act(beginCutscene());
  setAttribute("Selected_Item", rt::Value("none"));
  act(setFlag("PictureGhostBlocked", true));
  act(removeFromInv("BrushWithPaint"));
  act(tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems"));
  act(line("I hope the \"protection glyph\" mentioned in uncle's note really",
           "has the power to stop whatever is in this picture..."));
  // Starts the chain described at CUTSCENE: its counter(1) leads to GLYPH_PAINTED.
  run(GLYPH_FIRST_BOX);
}

// Counts a death of cause 5, the portrait's kill.
void S::_customEvent_IncreaseDeathCounter() { act(countDeath(5)); }

// DEATHS picks by chase code: codes up to 100 give the unseen monster, all others give the aunt.
void S::_customEvent_ChaseDeath() { runChaseDeath(DEATHS); }

// Hands out the same tables init registers, plus what handler code uses outside them: the rows in
// HANDLER_ROWS, and the overlay's type and layer. Only GLYPH_FIRST_BOX is listed under timelines
// because paintGlyph runs it directly; the later steps are reached through CUTSCENE.
kit::RoomTables S::tables() const {
  static constexpr Do HANDLER_ROWS[] = {LIGHT_DEAD, FITTED_HANDLE, leave(TO_KID_ROOM)};
  static constexpr int32_t HANDLER_TYPES[] = {OVERLAY_TYPE};
  static constexpr const char* HANDLER_LAYERS[] = {OVERLAY_LAYER};
  return {.hover = {HOVER},
          .hotspots = {HOTSPOTS},
          .restore = {RESTORE},
          .cutscenes = {CUTSCENE},
          .timelines = {GLYPH_FIRST_BOX},
          .deaths = {&DEATHS},
          .actions = {HANDLER_ROWS},
          .code = {{.types = HANDLER_TYPES, .layers = HANDLER_LAYERS}}};
}

// Binds the script's fields to attribute names (Inv_slot with its second name _Invslot) and its
// two events to the names IncreaseDeathCounter and ChaseDeath.
RT_SCRIPT(S, "scripts.SceneEvents_24", com::quentyl::behavior::SceneScript) {
  c.attribute("Inv_slot", "_Invslot", &S::_Invslot)
      .attribute("Shadow", &S::_Shadow)
      .attribute("CutsceneDialog", &S::_CutsceneDialog)
      .attribute("ChaseDeathType", &S::_ChaseDeathType)
      .attribute("ChaseActor", &S::_ChaseActor)
      .attribute("ClickActor", &S::_ClickActor)
      .attribute("Cursor", &S::_Cursor)
      .event("IncreaseDeathCounter", &S::_customEvent_IncreaseDeathCounter)
      .event("ChaseDeath", &S::_customEvent_ChaseDeath);
}

}  // namespace scripts
