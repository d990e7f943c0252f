// The dining room's return visit: the aunt lies lifeless; a click on her starts the
// ambulance call, she sits up, and the room's clock drives the chase. She steps closer
// at fixed counts and rushes at the player on the eighth tick; the candle holder used
// on her frightens her away for a while, and only then does the door lead out. Each
// death is counted under its cause and may set the game-over screen's hint.

#include <span>
#include <vector>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/ClickGates.h"
#include "game/kit/DialogLines.h"
#include "game/kit/GameValues.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"
#include "game/kit/RoomLines.h"
#include "game/kit/SceneLookup.h"
#include "game/rooms/DiningRoom/Ids.h"
#include "game/rooms/DiningRoom/SceneEvents_29.h"
#include "platform/tween/EasingValue.h"

namespace scripts {

using namespace kit;
using namespace dining_room;
using S = SceneEvents_29;

namespace {

constexpr ActorRef AUNT = held("_Aunt");
constexpr ActorRef FRIGHTENED_AUNT = held("_aunt2");
constexpr ActorRef PHONE = held("_Phone");
constexpr ActorRef PHONE_TEXT = held("_PhoneText");

constexpr Sound AUNT_STEP_FAR{sound::AuntStepFar, 13};
constexpr Sound AUNT_STEP_NEAR{sound::AuntStepNear, 20};
constexpr Sound CHASE_MUSIC{363, 2};           // the chase's music, looped
constexpr Sound DOOR_OPENS{sound::DoorB, 10};  // the door out to the hall

// ---- The return visit ----
constexpr Do CREATE_LIFELESS_AUNT = create(actor::Aunt, 148, 117, "Scene2", AUNT);
// The depths of the room's pieces around the aunt on the floor (hers is set between).
constexpr Do DEPTHS_ABOVE_AUNT[] = {zIndex(sceneActor(CHAIR), 5), zIndex(sceneActor(TEA_SET), 4)};
constexpr Do DEPTHS_BELOW_AUNT[] = {zIndex(sceneActor(CUPBOARD), 2), zIndex(sceneActor(TABLE), 1),
                                    zIndex(sceneActor(RUG), 0)};
constexpr Do BLOODY_TEA_SET = animate(sceneActor(TEA_SET), "Bloody");
constexpr Step RETURN_CRY[] = {{600, say("Aunt Hillary!! What happened?!?!?!")}};

// The candle holder taken: it goes, with its flame and glow, and its region.
constexpr Do CANDLE_HOLDER_TAKEN[] = {
    recycle(sceneActor(CANDLE_GLOW)),
    recycle(sceneActor(CANDLE_HOLDER_ACTOR)),
    recycle(sceneActor(CANDLE_FLAME)),
    dropRegion(CANDLE_HOLDER),
};

// The fright, from the candle holder used on the aunt: its sounds, and then the
// frightened aunt's wobble settling at 500 ms and her turning away at 1000 ms.
constexpr Do FRIGHT_SOUNDS[] = {effect({CANDLE_RAISED, 19}), effect({AUNT_SHRIEKS, 15})};
constexpr Do CREATE_FRIGHTENED_AUNT = create(actor::Aunt, 148, 117, "Scene1", FRIGHTENED_AUNT);
constexpr Step FRIGHT[] = {
    {500, handle<&S::frightSettles>()},
    {1000, handle<&S::frightTurnsAway>(), 0},
};

// Out to the entrance hall once the aunt is frightened away.
constexpr Do DOOR_SOUND = play(DOOR_OPENS);
constexpr Do TO_HALL = switchTo(kSceneHall, 0.5, 0.5, 0);

// The ambulance call, from the click on the aunt: no signal, and she sits up.
constexpr Step AMBULANCE_CALL[] = {
    {0, setFlag("Cutscene", true)},
    {0, setFlag("Chased_By_Vero", true)},
    {0, setFlag("Can_Move", false)},
    {0, setFlag("Can_Save", false)},
    {0, setText("Selected_Item", "none")},
    {0, tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems")},
    {0, say("She is not breathing! I'm calling an ambulance!")},
    {0, effect({PHONE_DIALLED, 17})},
    {1000, create(PHONE_TYPE, 100, 57, "Scene3", PHONE)},
    {1000, create(PHONE_TEXT_TYPE, 162, 73, "Scene3", PHONE_TEXT)},
    {1000, toTop(PHONE_TEXT)},
    {7000, effect({NO_SIGNAL, 18})},
    {5000, say("Oh crap, there is no signal here!!"), 0},
    {7000, animate(AUNT, "Sitting2"), 0},
    {7000, grow(AUNT, 0.9), 0},
    {7000, place(AUNT, 152, 61), 0},
    {7000, toBottom(AUNT), 0},
    {9800, handle<&S::dropPhone>(), 0},
    {10800, animate(AUNT, "Sitting")},
    {10800, effect({AUNT_SITS_UP, 19})},
    {10800, zoomScareIn(185, 105)},
    {10800, fadeOut(1, 1)},
    {10800, fadeOut(4, 1)},
    {10800, loop(CHASE_MUSIC)},
    {10800, setText("BackgroundMusic", "Chase")},
    {10800, setNumber("HeartbeatCounter", 30)},
    {10800, highHeartbeat()},
    {11800, zoomScareOut()},
    {12800, setFlag("Cutscene", false)},
    {12800, setFlag("Can_Move", true)},
    {12800, setFieldNumber("_DiningScene", 1)},
};

// ---- The approaches: each step places the aunt (scale, angle, x, y) ----
constexpr Step APPROACH_A[] = {
    {0, pose(AUNT, {.scale = 0.75, .angle = 359, .x = 236, .y = -21}, AUNT_STEP_FAR)},
    {300, pose(AUNT, {.scale = 0.85, .angle = 0, .x = 262, .y = -11})},
    {600, pose(AUNT, {.scale = 1, .angle = 1, .x = 296, .y = 1}, AUNT_STEP_NEAR)},
    {900, pose(AUNT, {.scale = 1.5, .angle = 0, .x = 356, .y = 41})},
};
constexpr Step APPROACH_B[] = {
    {0, pose(AUNT, {.scale = 0.75, .angle = 0, .x = 236, .y = -21}, AUNT_STEP_NEAR)},
    {300, pose(AUNT, {.scale = 0.85, .angle = 359, .x = 262, .y = -11})},
    {600, pose(AUNT, {.scale = 1, .angle = 0, .x = 296, .y = 1}, AUNT_STEP_FAR)},
    {900, pose(AUNT, {.scale = 1.5, .angle = 1, .x = 356, .y = 41})},
};
constexpr Step APPROACH_C[] = {
    {0, animate(AUNT, "Standing")},
    {0, pose(AUNT, {.scale = 0.75, .angle = 0, .x = 236, .y = -21})},
    {200, pose(AUNT, {.scale = 0.85, .angle = 359, .x = 262, .y = -11})},
    {400, pose(AUNT, {.scale = 1, .angle = 0, .x = 296, .y = 1})},
    {600, pose(AUNT, {.scale = 1.5, .angle = 1, .x = 356, .y = 41})},
};

// How an approach ends: when the kill comes, its step sound, how the death is counted,
// the sound after the count, and whether the death sound has a channel of its own.
struct Approach {
  std::span<const Step> steps;
  int32_t killAt = 0;
  Sound stepSound{};
  Do count{};
  Sound counted{};
  bool atTheDoor = false;
};
const Approach APPROACHES[] = {
    {APPROACH_A, 1300, AUNT_STEP_FAR, handle<&S::countFirstApproachDeath>(), {sound::AuntUnseenCount, 15}},
    {APPROACH_B, 1300, AUNT_STEP_NEAR, handle<&S::countSecondApproachDeath>(), {sound::AuntUnseenCount, 15}},
    {APPROACH_C, 800, {}, handle<&S::countFirstApproachDeath>(), {sound::DeathBlow, 15}, true},
};
enum { FIRST_APPROACH = 0, SECOND_APPROACH = 1, AT_THE_DOOR = 2 };

// The approach's steps and then the kill, timed from it: the count 1000 ms later, the
// game-over music at 3500 ms and the game-over screen at 4000 ms.
std::vector<Step> approachSteps(const Approach& a) {
  std::vector<Step> steps(a.steps.begin(), a.steps.end());
  const int32_t k = a.killAt;
  auto kill = [&steps, k](Do action) { steps.push_back({k, action}); };
  auto after = [&steps, k](int32_t ms, Do action) { steps.push_back({k + ms, action, k}); };
  if (a.stepSound.id) kill(play(a.stepSound));
  kill(killPose(AUNT, {.animation = "Death", .x = 159, .y = 44}));
  kill(play({sound::AuntCatch, 14}));
  kill(deathEffect("Normal"));
  kill(a.atTheDoor ? handle<&S::doorKillSound>() : play({sound::DeathEffect, 3}));
  kill(fadeOut(2, 3.5));
  kill(shake(0.02, 1));
  kill(stopHeartbeat());
  after(1000, a.count);
  after(1000, play(a.counted));
  after(3500, play({sound::GameOverMusic, 2}));
  after(3500, musicFadeIn(2, 0.2));
  after(3500, setText("BackgroundMusic", "GameOver"));
  after(4000, gameOver());
  return steps;
}

// ---- The chase clock: on each tick the first row whose two tests hold acts ----
constexpr Step STANDS_UP[] = {{0, animate(AUNT, "Standing")},
                              {0, grow(AUNT, 0.7)},
                              {0, place(AUNT, 128, -28)},
                              {0, recycle(PHONE)},
                              {0, play(AUNT_STEP_FAR)}};
constexpr Step STEPS_CLOSER[] = {{0, grow(AUNT, 0.7)}, {0, place(AUNT, 181, -28)}, {0, play(AUNT_STEP_NEAR)}};
constexpr Step COMES_BACK[] = {{0, fadeTo(AUNT, 1, 0.5)},      {0, fadeTo(FRIGHTENED_AUNT, 0, 0.5)},
                               {0, animate(AUNT, "Standing")}, {0, grow(AUNT, 0.7)},
                               {0, place(AUNT, 181, -28)},     {0, play(AUNT_STEP_FAR)}};
struct ClockRow {
  double timerAbove;
  double state;
  double next;
  std::span<const Step> then{};  // or the approach
  int32_t approach = -1;
};
constexpr ClockRow CLOCK[] = {
    {3, 1, 2, STANDS_UP},    {5, 2, 3, STEPS_CLOSER},          {7, 3, 4, {}, FIRST_APPROACH},
    {106, 4, 5, COMES_BACK}, {107, 5, 6, {}, SECOND_APPROACH},
};

rt::Value easing(platform::Ease e) { return platform::easingValue(e); }

// The gate of the chase's hotspots and of the fright, without the state test.
bool chaseHotspotsAnswer() {
  return !enginePaused() && !attributeIsTrue("Examining") && attributeIsTrue("Can_Move") &&
         !attributeIsTrue("Cutscene");
}

}  // namespace

RoomTables S::chaseTables() {
  static const std::vector<Step> APPROACH_CHAINS[] = {approachSteps(APPROACHES[FIRST_APPROACH]),
                                                      approachSteps(APPROACHES[SECOND_APPROACH]),
                                                      approachSteps(APPROACHES[AT_THE_DOOR])};
  // The rows the handlers do in code, and the sound the kill at the door plays itself.
  static constexpr Do HANDLER_ROWS[] = {CREATE_LIFELESS_AUNT, BLOODY_TEA_SET, CREATE_FRIGHTENED_AUNT, DOOR_SOUND,
                                        TO_HALL};
  static constexpr int32_t SOUNDS[] = {sound::DeathEffect};
  RoomTables t{.timelines = {AMBULANCE_CALL, STANDS_UP, STEPS_CLOSER, COMES_BACK, RETURN_CRY, FRIGHT},
               .actions = {HANDLER_ROWS, DEPTHS_ABOVE_AUNT, DEPTHS_BELOW_AUNT, CANDLE_HOLDER_TAKEN, FRIGHT_SOUNDS},
               .code = {{.sounds = SOUNDS}}};
  for (const auto& chain : APPROACH_CHAINS) t.timelines.push_back(chain);
  return t;
}

void S::placeForReturnVisit() {
  setAttribute("HeartbeatCounter", rt::Value(300));
  act(musicFadeIn(4, 2));
  act(tell("Heartbeat", "_customEvent_MedHB"));
  act(CREATE_LIFELESS_AUNT);
  if (_Aunt) _Aunt->makeAlwaysSimulate(true);
  act(DEPTHS_ABOVE_AUNT);
  act(zIndex(AUNT, 3));
  act(DEPTHS_BELOW_AUNT);
  run(RETURN_CRY);
  if (attributeIsTrue("Pasta_Eaten")) act(BLOODY_TEA_SET);
}

// The aunt's body: the selected item plays no part; the sequence starts once.
void S::auntBody() {
  if (attributeIsTrue("Chased_By_Vero")) return;
  run(AMBULANCE_CALL);
}

void S::dropPhone() {
  for (const auto& actor : {_Phone, _PhoneText})
    if (actor && isLive(*actor)) actor->applyImpulseInDirection(90, 10);
}

void S::tickChaseClock() {
  if (_DiningScene != 0) assign(*this, "_Timer", _Timer, _Timer + 1);
  for (const auto& row : CLOCK) {
    if (!(_Timer > row.timerAbove && _DiningScene == row.state)) continue;
    act(setFieldNumber("_DiningScene", row.next));
    if (row.approach >= 0) {
      setAttribute("Cutscene", rt::Value(true));
      startApproach(row.approach);
    } else {
      run(row.then);
    }
    return;
  }
}

void S::startApproach(int32_t which) {
  const auto steps = approachSteps(APPROACHES[which]);
  run(steps);
}

void S::countDeath(int32_t cause, double hint) {
  act(kit::countDeath(cause));
  const rt::Value counts = attribute("DeathsCount");
  if (counts.isList() && cause < counts.list()->length() && numberOf(counts.list()->get(cause)) >= 3)
    setAttribute("GameOverHint", numberValue(hint));
}

void S::countFirstApproachDeath() {
  if (attributeIsTrue("CandleHolder_PickedUp"))
    countDeath(1, 2);
  else
    countDeath(0, 1);
}

void S::countSecondApproachDeath() { countDeath(2, 3); }

// The death sound of the kill at the door goes to the first free channel.
void S::doorKillSound() {
  if (!attributeIsTrue("OPT_SFXEnabled")) return;
  if (auto s = kit::sound(sound::DeathEffect)) Script::playSound(s);
}

// The candle holder, while the aunt walks (states 1 to 3).
void S::takeCandleHolder() {
  if (_DiningScene < 1 || _DiningScene > 3) return;
  act(addToInv("CandleHolder", 10, 10));
  act(setFlag("CandleHolder_PickedUp", true));
  act(CANDLE_HOLDER_TAKEN);
}

// The candle holder used on the aunt where she stands in that state; any other item,
// or none, does nothing and stays held.
void S::candleHolderOnAunt(double state) {
  if (_DiningScene != state || attributeText("Selected_Item") != "CandleHolder") return;
  Script::shoutToScene("_customEvent_CandleHolderUsed");
}
void S::candleHolderOnAuntAt1() { candleHolderOnAunt(1); }
void S::candleHolderOnAuntAt2() { candleHolderOnAunt(2); }
void S::candleHolderOnAuntAt3() { candleHolderOnAunt(3); }

// The fright: the aunt backs away, frightened, and the clock starts again from 100, so
// that she comes back on the seventh tick and rushes on the eighth.
void S::_customEvent_CandleHolderUsed() {
  if (!chaseHotspotsAnswer() || _DiningScene < 1 || _DiningScene > 3) return;
  act(FRIGHT_SOUNDS);
  act(shake(0.01, 0.5));
  setAttribute("Selected_Item", rt::Value("none"));
  act(tellText("Inventory_Behaviour", "_customBlock_SCENERemoveItemFromInv", "CandleHolder"));
  act(tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems"));
  assign(*this, "_Timer", _Timer, 100.0);
  act(setFieldNumber("_DiningScene", 4));
  act(CREATE_FRIGHTENED_AUNT);
  if (auto aunt = _aunt2) {
    aunt->setAnimation("Scared");
    aunt->growTo(0.5, 0.5, 0, easing(platform::Ease::Linear));
    aunt->setX(187);
    aunt->setY(-36);
    aunt->fadeTo(0, 0, easing(platform::Ease::Linear));
    aunt->fadeTo(1, 1, easing(platform::Ease::Linear));
    aunt->growTo(0.45, 0.52, 0.5, easing(platform::Ease::ElasticInOut));
    aunt->spinBy(4, 1, easing(platform::Ease::QuadInOut));
  }
  run(FRIGHT);
  act(fadeTo(AUNT, 0, 1));
}

void S::frightSettles() {
  if (_aunt2) _aunt2->growTo(0.5, 0.5, 0.5, easing(platform::Ease::ElasticInOut));
}

void S::frightTurnsAway() {
  if (_aunt2) _aunt2->spinBy(-2, 3, easing(platform::Ease::QuadInOut));
}

// The door: nothing with an item in hand or during the first visit; while the aunt
// walks she catches the player at the door; once she is frightened away it leads out
// to the entrance hall.
void S::door() {
  if (attributeIsTrue("Kitchen_Scene01") || itemSelected()) return;
  if (_DiningScene > 0 && _DiningScene <= 3) {
    act(setFieldNumber("_DiningScene", 10));
    setAttribute("Cutscene", rt::Value(true));
    startApproach(AT_THE_DOOR);
  } else if (_DiningScene >= 4) {
    act(DOOR_SOUND);
    setAttribute("Sound_DoorClose", rt::Value(true));
    act(TO_HALL);
    setDialog("none", "none");
  } else {
    act(say("I'm not leaving her like this!"));
  }
}

}  // namespace scripts
