#include "game/rooms/UtilityRoom/SceneEvents_47.h"

#include <cmath>

#include "engine/behavior/ScriptClass.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/NumberText.h"
#include "game/kit/Resources.h"
#include "game/kit/RoomExit.h"
#include "game/kit/RoomLines.h"
#include "game/rooms/UtilityRoom/Ids.h"
#include "platform/tween/EasingValue.h"
#include "runtime/List.h"

namespace scripts {

using namespace kit;
using namespace utility_room;
using S = SceneEvents_47;
using com::quentyl::behavior::Script;

namespace {

// ---- Scene actors ----
constexpr ActorRef TRAPDOOR_ACTOR = sceneActor(scene_actor::TRAPDOOR);
constexpr ActorRef MACHINE_ACTOR = sceneActor(scene_actor::MACHINE);
constexpr ActorRef PAINT_ACTOR = sceneActor(scene_actor::PAINT);
constexpr ActorRef BROOM_ACTOR = sceneActor(scene_actor::BROOM);
constexpr ActorRef MACHINE_SIDE = sceneActor(scene_actor::MACHINE_SIDE);
constexpr ActorRef DRAIN_CLEANER_ACTOR = sceneActor(scene_actor::DRAIN_CLEANER);
constexpr ActorRef OPEN_TRAPDOOR_EXTRA = sceneActor(scene_actor::BASEMENT_STEPS);

// ---- Hover labels (the trapdoor, the drain cleaner and the broom have none) ----
constexpr HoverRow HOVER[] = {
    {MACHINE, "Washing machine"}, {PAINT, "Bucket of paint"}, {BACK_LEFT, "Go back"}, {BACK_FRONT, "Go back"}};

// ---- Hotspots ----
constexpr RoomExit TO_HALL{.target = sceneName(kSceneHall), .sound = sound::DoorCloses};
constexpr Condition CLOSE_UP_SHUT = fieldIsNot<&S::_LockPuzzleOpen>();
constexpr Condition BEHIND_MOVED_MACHINE = fieldIsNot<&S::_LockPuzzleOpen>(when("WashingMachine_Moved"));

// Registered before the trapdoor; the drain cleaner and the broom after it.
constexpr Hotspot PAINT_AND_WAY_BACK[] = {
    direct(PAINT, handle<&S::takePaint>()),
    onlyWhen(direct(BACK_LEFT, leave(TO_HALL)), CLOSE_UP_SHUT),
    onlyWhen(direct(BACK_FRONT, leave(TO_HALL)), CLOSE_UP_SHUT),
};
constexpr Hotspot BEHIND_THE_MACHINE[] = {
    onlyWhen(direct(DRAIN_CLEANER, handle<&S::takeDrainCleaner>()), BEHIND_MOVED_MACHINE),
    onlyWhen(direct(BROOM, handle<&S::takeBroom>()), BEHIND_MOVED_MACHINE),
};

// The washing machine's replies to an item (the shovel levers it instead).
constexpr Reply MACHINE_REPLIES[] = {
    {"Hammer", say("There is no point in breaking it.")},
    {"LetterOpener", say("It's not a letter...")},
    {"Paint", say("It's already white... and red...")},
    {"Screwdriver", say("I've never been good with electronics!")},
    {"Batteries", say("It doesn't work on batteries...")},
    {"BrushWithPaint", say("It's already white... and red...")},
    {"Sock", say("No, they are clean already.")},
};
constexpr Hotspot MACHINE_WITH_ITEM = direct(MACHINE, {}, MACHINE_REPLIES);

// The trapdoor: locked, it opens the close-up (or answers an item); unlocked, it leads
// down and refuses every item.
constexpr Reply LOCK_REPLIES[] = {
    {"Hammer", say("Arghh! This hammer is too small to break it.")},
    {"LetterOpener", say("The letter opener is too fragile to break it.")},
    {"Screwdriver", say("I don't see any screws...")},
    {"BathroomKey", say("It's a combination lock: there is no keyhole.")},
    {"MrBeef", say("I don't think it's strong enough to melt it.")},
    {"Nails", say("I'm trying to open it...")},
    {"Glue", say("I don't want to glue it...")},
};
constexpr Hotspot LOCKED_TRAPDOOR = direct(TRAPDOOR, handle<&S::lockedTrapdoor>(), LOCK_REPLIES);
constexpr Hotspot OPEN_TRAPDOOR = direct(TRAPDOOR, handle<&S::goDown>());
// Down to the basement through the loading scene 48.
constexpr Do DOWN_THE_TRAPDOOR[] = {
    setText("Next_Scene", "Scene_Basement1"),
    play({sound::Creak, 10}),  // the trapdoor creaks open
    fadeOut(1, 3),
    switchTo(kSceneLoading, 0.5, 0.3, 0),
};

// ---- Restored on entry (after the trapdoor's state is derived) ----
constexpr Restore RESTORE[] = {
    {when("Paint_PickedUp"), recycle(PAINT_ACTOR)},
    {when("Paint_PickedUp"), dropRegion(PAINT)},
    {when("WashingMachine_Moved"), recycle(MACHINE_ACTOR)},
    {when("WashingMachine_Moved"), recycle(MACHINE_SIDE)},
    {when("WashingMachine_Moved"), dropRegion(MACHINE)},
    {unless("WashingMachine_Moved"), toTop(MACHINE_SIDE)},
    {when("MrBeef_PickedUp"), dropRegion(DRAIN_CLEANER)},
    {when("MrBeef_PickedUp"), recycle(DRAIN_CLEANER_ACTOR)},
    {when("BasementDoor_Open"), animate(TRAPDOOR_ACTOR, "Open")},
    {when("BasementDoor_Open"), place(TRAPDOOR_ACTOR, 171, 117)},
    {unless("BasementDoor_Open"), recycle(OPEN_TRAPDOOR_EXTRA)},
    {when("Broom_PickedUp"), dropRegion(BROOM)},
    {when("Broom_PickedUp"), recycle(BROOM_ACTOR)},
};

// ---- The washing machine's cut-scene ----
constexpr auto MOVE_AFTER_A_SECOND = timeline(at(1000, handle<&S::_customEvent_MoveWashingMachine>()));
constexpr auto MACHINE_FALLS = timeline(at(0, handle<&S::startTurning>()), at(4000, handle<&S::tipOver>()),
                                        at(9000, line("Divo, I almost broke my back but it worked!")),
                                        at(10000, recycle(MACHINE_SIDE)), at(10000, counter(2)));
constexpr auto TRAPDOOR_FOUND =
    timeline(at(0, line("There it is! This trapdoor leads to the", "garage. I should be able to get out from there!")),
             at(500, counter(3)));
constexpr auto LOCK_FOUND = timeline(
    at(0, line("No! The trapdoor is locked by a combination lock!", "I'll need the combination before I can open it.")),
    at(500, counter(4)));
constexpr CutsceneStep CUTSCENE[] = {
    {.code = 1, .stop = true, .next = 0, .then = MOVE_AFTER_A_SECOND},
    {.code = 2, .next = 0, .then = TRAPDOOR_FOUND},
    {.code = 3, .next = 0, .then = LOCK_FOUND},
    {.code = 4, .stop = true, .next = 0, .then = END_AFTER_300},
};

// ---- The code lock ----
constexpr Do CLOSE_UP[] = {create(LOCK_CLOSE_UP_TYPE, 76, 4, "HUD1"), create(CLOSE_BUTTON_TYPE, 371, 0, "InvItems"),
                           create(LOCK_PANEL_TYPE, 91, 106, "InvItems")};
constexpr int32_t UP_BUTTON = DIGIT_UP_TYPE, DOWN_BUTTON = DIGIT_DOWN_TYPE;
constexpr double DIGIT_X[] = {86, 136, 186, 235, 285, 335};
constexpr double UP_Y = 60, DOWN_Y = 168;
constexpr double DIGIT_TEXT_X[] = {99, 150, 200, 249, 299, 349};
constexpr double DIGIT_TEXT_Y = 100;

constexpr auto UNLOCKED =
    timeline(at(0, setFlag("Cutscene", true)), at(0, setFlag("BasementDoor_Open", true)),
             at(500, play({sound::LockOpens, 27})),  // the lock springs open
             at(500, say("The combination worked! It's unlocked now.")), at(4500, handle<&S::_customEvent_Close>()),
             at(5500, setFlag("Cutscene", false)), at(5500, animate(TRAPDOOR_ACTOR, "Open")),
             at(5500, place(TRAPDOOR_ACTOR, 171, 117)));

// The bucket of paint goes into the inventory a moment after the click.
constexpr auto PAINT_TAKEN =
    timeline(at(50, addToInv("Paint", 186, 26)), at(50, recycle(PAINT_ACTOR)), at(50, dropRegion(PAINT)),
             at(50, say("A bucket of white paint...", "it might be useful later.")));

const char* const DIGIT_FIELDS[] = {"_PuzzleDigit1", "_PuzzleDigit2", "_PuzzleDigit3",
                                    "_PuzzleDigit4", "_PuzzleDigit5", "_PuzzleDigit6"};

// A digit read back from LockPuzzleList: taken as a number (no value or no number
// reads 0), whole, and brought into 0 to 9.
double digitOf(const rt::Value& value) {
  const double n = std::floor(numberOf(value));
  if (!std::isfinite(n)) return 0;
  const double d = std::fmod(n, 10);
  return d < 0 ? d + 10 : d;
}

}  // namespace

void S::init() {
  createPointer();
  recordScene(false);
  scheduleEntry(EntryTask::SaveAndMusic);
  deriveTrapdoor();
  restore(RESTORE);
  restoreDigits();
  listen(PAINT_AND_WAY_BACK);
  onRelease(TRAPDOOR, &S::trapdoor);
  listen(BEHIND_THE_MACHINE);
  onRelease(MACHINE, &S::washingMachine);
  listenCutsceneSteps(CUTSCENE);
  drawWhileEnabled(*this, [](S& room, com::quentyl::graphics::G& g) { room.drawDigits(g); });
  followPointer();
  showHoverLabels(HOVER);
}

// A region removed on entry (the machine's, once it was moved) gets no listener; one the
// scene lacks gets none either, and is traced.
void S::onRelease(int32_t region, void (S::*handler)()) {
  if (!registers(region)) return;
  onMouseWhileEnabled(*this, ActorPtr(Script::getRegion(region)), [handler](S& room, int32_t state) {
    if (state == 5 && passes(HOTSPOT_GATE)) (room.*handler)();
  });
}

// ---- Entry ----

double& S::digit(int n) {
  double* digits[] = {&_PuzzleDigit1, &_PuzzleDigit2, &_PuzzleDigit3, &_PuzzleDigit4, &_PuzzleDigit5, &_PuzzleDigit6};
  return *digits[n - 1];
}

void S::deriveTrapdoor() {
  auto list = attribute("LockPuzzleList").list();
  bool matches = static_cast<bool>(list);
  for (int n = 1; matches && n <= 6; ++n)
    matches = n <= list->length() && digitOf(list->get(n - 1)) == COMBINATION[static_cast<size_t>(n - 1)];
  setAttribute("BasementDoor_Open", rt::Value(matches));
}

void S::restoreDigits() {
  auto list = attribute("LockPuzzleList").list();
  for (int n = 1; n <= 6; ++n) {
    const rt::Value element = list && n <= list->length() ? list->get(n - 1) : rt::Value();
    assign(*this, DIGIT_FIELDS[n - 1], digit(n), digitOf(element));
  }
}

// ---- The washing machine ----

void S::washingMachine() {
  if (_LockPuzzleOpen || attributeIsTrue("WashingMachine_Moved")) return;
  if (!itemSelected()) {
    assign(*this, "_ExamineWashingMachine", _ExamineWashingMachine, !_ExamineWashingMachine);
    act(_ExamineWashingMachine
            ? say("What the hell happened here? Hmmm I can", "see something below the washing machine...")
            : say("It's too heavy to move by hand. If only I ", "had something that could work as a lever..."));
    return;
  }
  if (attributeText("Selected_Item") == "Shovel") return leverTheMachine();
  dispatch(*this, MACHINE_WITH_ITEM);
}

void S::leverTheMachine() {
  deselect();
  act(removeFromInv("Shovel"));
  act(beginCutscene());
  act(setFlag("WashingMachine_Moved", true));
  act(dropRegion(MACHINE));
  act(line("Let's see if what they say about moving the world with a", "lever is true..."));
  act(counter(1));
}

void S::_customEvent_MoveWashingMachine() { run(MACHINE_FALLS); }

void S::startTurning() {
  const rt::Value quad = platform::easingValue(platform::Ease::QuadInOut);
  if (auto machine = Script::getActor(scene_actor::MACHINE); machine && isLive(*machine)) machine->spinTo(30, 3, quad);
  if (auto side = Script::getActor(scene_actor::MACHINE_SIDE); side && isLive(*side)) side->growTo(0.7, 1.0, 3, quad);
}

// The tween facility's elastic curve, in form; the machine's side shrinks through 0.
void S::tipOver() {
  const rt::Value elastic = platform::easingValue(platform::Ease::ElasticIn);
  if (auto machine = Script::getActor(scene_actor::MACHINE); machine && isLive(*machine))
    machine->spinTo(90, 5, elastic);
  if (auto side = Script::getActor(scene_actor::MACHINE_SIDE); side && isLive(*side)) side->growTo(0, 1.0, 5, elastic);
}

// ---- The trapdoor ----

void S::trapdoor() {
  if (_LockPuzzleOpen) return;
  if (attributeIsTrue("WashingMachine_Moved") && attributeIsTrue("BasementDoor_Open"))
    return dispatch(*this, OPEN_TRAPDOOR);
  if (attributeIsTrue("WashingMachine_Moved")) dispatch(*this, LOCKED_TRAPDOOR);
}

void S::goDown() {
  for (const auto& row : DOWN_THE_TRAPDOOR) act(row);
}

void S::lockedTrapdoor() {
  if (attributeIsTrue("JournalPage05_Read")) return _customEvent_OpenPuzzle();
  act(say("Divo! The trapdoor is closed by a combination lock.", "I have no clue on what the combination might be."));
}

// ---- The code lock ----

void S::_customEvent_OpenPuzzle() {
  assign(*this, "_LockPuzzleOpen", _LockPuzzleOpen, true);
  act(CLOSE_UP);
  for (int32_t type : {UP_BUTTON, DOWN_BUTTON})
    for (int n = 1; n <= 6; ++n)
      if (auto button = createOnLayer(type, DIGIT_X[n - 1], type == UP_BUTTON ? UP_Y : DOWN_Y, "InvItems"))
        button->shout("_customEvent_SetDigitTo" + std::to_string(n), nullptr);
}

void S::_customEvent_Close() {
  for (const auto& actor : liveMembersOfGroup(CLOSE_UP_GROUP)) Script::recycleActor(actor);
  assign(*this, "_LockPuzzleOpen", _LockPuzzleOpen, false);
}

// Up wraps 9 to 0 and down 0 to 9; the new digit is compared with the combination and
// then written into its element of LockPuzzleList. A missing or short list is made, or
// lengthened with zeros, to all six digits: the trapdoor's state is read back from the
// whole list on the next entry.
void S::changeDigit(int n, int step) {
  double& d = digit(n);
  if (step > 0)
    d = d == 9 ? 0 : d + 1;
  else
    d = d == 0 ? 9 : d - 1;
  propertyChanged(DIGIT_FIELDS[n - 1], rt::Value(d));
  _customEvent_EvalSolution();
  auto list = listAttribute("LockPuzzleList");
  while (list->length() < static_cast<int32_t>(COMBINATION.size())) list->push(rt::Value(0));
  list->set(n - 1, numberValue(d));
}

void S::_customEvent_EvalSolution() {
  for (int n = 1; n <= 6; ++n)
    if (digit(n) != COMBINATION[static_cast<size_t>(n - 1)]) return;
  run(UNLOCKED);
}

// The digits are placed on the screen: the pen starts at its origin, whatever an
// earlier drawing listener of the scene (the custom cursor's) moved it to.
void S::drawDigits(com::quentyl::graphics::G& g) {
  g.translateToScreen();
  g.setFont(Script::getFont(DIGIT_FONT));
  g.alpha = 1;
  if (!_LockPuzzleOpen) return;
  for (int n = 1; n <= 6; ++n) g.drawString(numberText(digit(n)), DIGIT_TEXT_X[n - 1], DIGIT_TEXT_Y);
}

// ---- Pickups ----

// The flag is set at the click, so a second click before the bucket goes adds nothing.
void S::takePaint() {
  if (attributeIsTrue("Paint_PickedUp")) return;
  act(setFlag("Paint_PickedUp", true));
  run(PAINT_TAKEN);
}

void S::takeDrainCleaner() {
  act(addToInv("MrBeef", 190, 115));
  act(setFlag("MrBeef_PickedUp", true));
  act(recycle(DRAIN_CLEANER_ACTOR));
  act(dropRegion(DRAIN_CLEANER));
  act(say("It's a bottle of drain cleaner."));
}

void S::takeBroom() {
  act(setFlag("Broom_PickedUp", true));
  act(addToInv("Broom", 292, 60));
  act(recycle(BROOM_ACTOR));
  act(dropRegion(BROOM));
  act(say("This broom hasn't seen much use."));
}

kit::RoomTables S::tables() const {
  // The rows the handlers do in code, and the ids they use outside rows: the regions
  // whose releases they hear, the machine and its side that they turn, the code lock's
  // digit buttons and the layer they go on.
  static constexpr Do HANDLER_ROWS[] = {dropRegion(MACHINE), recycle(DRAIN_CLEANER_ACTOR), dropRegion(DRAIN_CLEANER),
                                        recycle(BROOM_ACTOR), dropRegion(BROOM)};
  static constexpr int32_t REGIONS[] = {TRAPDOOR, MACHINE};
  static constexpr int32_t ACTORS[] = {MACHINE_ACTOR.sceneActor, MACHINE_SIDE.sceneActor};
  static constexpr int32_t TYPES[] = {UP_BUTTON, DOWN_BUTTON};
  static constexpr const char* LAYERS[] = {"InvItems"};
  return {.hover = {HOVER},
          .hotspots = {PAINT_AND_WAY_BACK, BEHIND_THE_MACHINE, one(MACHINE_WITH_ITEM), one(LOCKED_TRAPDOOR),
                       one(OPEN_TRAPDOOR)},
          .restore = {RESTORE},
          .cutscenes = {CUTSCENE},
          .timelines = {MACHINE_FALLS, UNLOCKED, PAINT_TAKEN},
          .actions = {DOWN_THE_TRAPDOOR, HANDLER_ROWS, CLOSE_UP},
          .code = {{.regions = REGIONS, .actors = ACTORS, .types = TYPES, .layers = LAYERS}}};
}

RT_SCRIPT(S, "scripts.SceneEvents_47", com::quentyl::behavior::SceneScript) {
  c.attribute("LockPuzzle_Open", "_LockPuzzleOpen", &S::_LockPuzzleOpen)
      .attribute("PuzzleDigit1", &S::_PuzzleDigit1)
      .attribute("PuzzleDigit2", &S::_PuzzleDigit2)
      .attribute("PuzzleDigit3", &S::_PuzzleDigit3)
      .attribute("PuzzleDigit4", &S::_PuzzleDigit4)
      .attribute("PuzzleDigit5", &S::_PuzzleDigit5)
      .attribute("PuzzleDigit6", &S::_PuzzleDigit6)
      .attribute("CutsceneDialog", &S::_CutsceneDialog)
      .attribute("SceneData", &S::_SceneData)
      .attribute("ExamineWashingMachine", &S::_ExamineWashingMachine)
      .attribute("Cursor", &S::_Cursor)
      .event("MoveWashingMachine", &S::_customEvent_MoveWashingMachine)
      .event("OpenPuzzle", &S::_customEvent_OpenPuzzle)
      .event("Close", &S::_customEvent_Close)
      .event("IncreaseDigit1", &S::_customEvent_IncreaseDigit1)
      .event("IncreaseDigit2", &S::_customEvent_IncreaseDigit2)
      .event("IncreaseDigit3", &S::_customEvent_IncreaseDigit3)
      .event("IncreaseDigit4", &S::_customEvent_IncreaseDigit4)
      .event("IncreaseDigit5", &S::_customEvent_IncreaseDigit5)
      .event("IncreaseDigit6", &S::_customEvent_IncreaseDigit6)
      .event("DecreaseDigit1", &S::_customEvent_DecreaseDigit1)
      .event("DecreaseDigit2", &S::_customEvent_DecreaseDigit2)
      .event("DecreaseDigit3", &S::_customEvent_DecreaseDigit3)
      .event("DecreaseDigit4", &S::_customEvent_DecreaseDigit4)
      .event("DecreaseDigit5", &S::_customEvent_DecreaseDigit5)
      .event("DecreaseDigit6", &S::_customEvent_DecreaseDigit6)
      .event("EvalSolution", &S::_customEvent_EvalSolution);
}

}  // namespace scripts
