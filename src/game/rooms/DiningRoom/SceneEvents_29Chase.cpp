// The dining room's return visit: the aunt lies lifeless; a click on her starts the
// ambulance call, she sits up, and the room's clock drives the chase. She steps closer
// at fixed counts and rushes at the player on the eighth tick; the candle holder used
// on her frightens her away for a while, and only then does the door lead out. Each
// death is counted under its cause and may set the game-over screen's hint.

#include <array>
#include <span>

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
constexpr Sound CHASE_MUSIC{sound::ChaseMusic, 2};
constexpr Sound DOOR_OPENS{sound::DoorB, 10};  // the door out to the hall

// ---- The return visit ----
constexpr Do CREATE_LIFELESS_AUNT = create(actor::Aunt, 148, 117, "Scene2", AUNT);
// The depths of the room's pieces around the aunt on the floor (hers is set between).
constexpr Do DEPTHS_ABOVE_AUNT[] = {zIndex(sceneActor(CHAIR), 5), zIndex(sceneActor(TEA_SET), 4)};
constexpr Do DEPTHS_BELOW_AUNT[] = {zIndex(sceneActor(CUPBOARD), 2), zIndex(sceneActor(TABLE), 1),
                                    zIndex(sceneActor(RUG), 0)};
constexpr Do BLOODY_TEA_SET = animate(sceneActor(TEA_SET), "Bloody");
constexpr auto RETURN_CRY = timeline(at(600, say("Aunt Hillary!! What happened?!?!?!")));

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
constexpr auto FRIGHT = timeline(at(500, handle<&S::frightSettles>()), at(1000, handle<&S::frightTurnsAway>()).from(0));

// Out to the entrance hall once the aunt is frightened away.
constexpr Do DOOR_SOUND = play(DOOR_OPENS);
constexpr Do TO_HALL = switchTo(kSceneHall, 0.5, 0.5, 0);

// The ambulance call, from the click on the aunt: no signal, and she sits up.
constexpr auto AMBULANCE_CALL = timeline(
    at(0, beginCutscene()), at(0, setFlag("Chased_By_Vero", true)), at(0, setFlag("Can_Move", false)),
    at(0, setText("Selected_Item", "none")), at(0, tell("Inventory_Behaviour", "_customEvent_EvalSelectedItems")),
    at(0, say("She is not breathing! I'm calling an ambulance!")), at(0, effect({PHONE_DIALLED, 17})),
    at(1000, create(PHONE_TYPE, 100, 57, "Scene3", PHONE)),
    at(1000, create(PHONE_TEXT_TYPE, 162, 73, "Scene3", PHONE_TEXT)), at(1000, toTop(PHONE_TEXT)),
    at(7000, effect({NO_SIGNAL, 18})), at(5000, say("Oh crap, there is no signal here!!")).from(0),
    at(7000, animate(AUNT, "Sitting2")).from(0), at(7000, grow(AUNT, 0.9)).from(0),
    at(7000, place(AUNT, 152, 61)).from(0), at(7000, toBottom(AUNT)).from(0), at(9800, handle<&S::dropPhone>()).from(0),
    // She sits up: the chase begins.
    at(10800, animate(AUNT, "Sitting")), at(10800, effect({AUNT_SITS_UP, 19})), at(10800, fadeOut(1, 1)),
    at(10800, fadeOut(4, 1)), at(10800, loop(CHASE_MUSIC)),
    chaseOpening({.at = 10800, .x = 185, .y = 105, .heartbeat = 30, .sting = {}}), at(12800, setFlag("Can_Move", true)),
    at(12800, setFieldNumber("_DiningScene", 1)));

// ---- The approaches: each step places the aunt (scale, angle, x, y) ----
constexpr Row APPROACH_A[] = {
    at(0, pose(AUNT, {.scale = 0.75, .angle = 359, .x = 236, .y = -21}, AUNT_STEP_FAR)),
    at(300, pose(AUNT, {.scale = 0.85, .angle = 0, .x = 262, .y = -11})),
    at(600, pose(AUNT, {.scale = 1, .angle = 1, .x = 296, .y = 1}, AUNT_STEP_NEAR)),
    at(900, pose(AUNT, {.scale = 1.5, .angle = 0, .x = 356, .y = 41})),
};
constexpr Row APPROACH_B[] = {
    at(0, pose(AUNT, {.scale = 0.75, .angle = 0, .x = 236, .y = -21}, AUNT_STEP_NEAR)),
    at(300, pose(AUNT, {.scale = 0.85, .angle = 359, .x = 262, .y = -11})),
    at(600, pose(AUNT, {.scale = 1, .angle = 0, .x = 296, .y = 1}, AUNT_STEP_FAR)),
    at(900, pose(AUNT, {.scale = 1.5, .angle = 1, .x = 356, .y = 41})),
};
constexpr Row APPROACH_C[] = {
    at(0, animate(AUNT, "Standing")),
    at(0, pose(AUNT, {.scale = 0.75, .angle = 0, .x = 236, .y = -21})),
    at(200, pose(AUNT, {.scale = 0.85, .angle = 359, .x = 262, .y = -11})),
    at(400, pose(AUNT, {.scale = 1, .angle = 0, .x = 296, .y = 1})),
    at(600, pose(AUNT, {.scale = 1.5, .angle = 1, .x = 356, .y = 41})),
};

// How an approach ends: when the kill comes, its step sound ({}: none), how the death
// is counted, the sound after the count, and the death sound (the kill at the door
// plays it on a free channel).
struct Kill {
  int32_t at = 0;
  Sound stepSound{};
  Do count{};
  Sound counted{};
  Do deathSound = play({sound::DeathEffect, 3});
};
// The kill's rows, the later ones timed from it: the count 1000 ms later, the game-over
// music at 3500 ms and the game-over screen at 4000 ms.
constexpr std::array<Row, 14> killRows(Kill k) {
  return {
      at(k.at, k.stepSound.id ? play(k.stepSound) : nothing()),
      at(k.at, killPose(AUNT, {.animation = "Death", .x = 159, .y = 44})),
      at(k.at, play({sound::AuntCatch, 14})),
      at(k.at, deathEffect("Normal")),
      at(k.at, k.deathSound),
      at(k.at, fadeOut(2, 3.5)),
      at(k.at, shake(0.02, 1)),
      at(k.at, stopHeartbeat()),
      at(k.at + 1000, k.count).from(k.at),
      at(k.at + 1000, play(k.counted)).from(k.at),
      at(k.at + 3500, play({sound::GameOverMusic, 2})).from(k.at),
      at(k.at + 3500, musicFadeIn(2, 0.2)).from(k.at),
      at(k.at + 3500, setText("BackgroundMusic", "GameOver")).from(k.at),
      at(k.at + 4000, gameOver()).from(k.at),
  };
}
// An approach holds the player in a cut-scene from its first step.
constexpr Row RUSHES = at(0, setFlag("Cutscene", true));
constexpr auto FIRST_APPROACH = timeline(RUSHES, APPROACH_A,
                                         killRows({.at = 1300,
                                                   .stepSound = AUNT_STEP_FAR,
                                                   .count = handle<&S::countFirstApproachDeath>(),
                                                   .counted = {sound::AuntUnseenCount, 15}}));
constexpr auto SECOND_APPROACH = timeline(RUSHES, APPROACH_B,
                                          killRows({.at = 1300,
                                                    .stepSound = AUNT_STEP_NEAR,
                                                    .count = handle<&S::countSecondApproachDeath>(),
                                                    .counted = {sound::AuntUnseenCount, 15}}));
constexpr auto AT_THE_DOOR = timeline(RUSHES, APPROACH_C,
                                      killRows({.at = 800,
                                                .count = handle<&S::countFirstApproachDeath>(),
                                                .counted = {sound::DeathBlow, 15},
                                                .deathSound = handle<&S::doorKillSound>()}));

// ---- The chase clock: on each tick the first row whose two tests hold acts ----
constexpr auto STANDS_UP = timeline(at(0, animate(AUNT, "Standing")), at(0, grow(AUNT, 0.7)),
                                    at(0, place(AUNT, 128, -28)), at(0, recycle(PHONE)), at(0, play(AUNT_STEP_FAR)));
constexpr auto STEPS_CLOSER =
    timeline(at(0, grow(AUNT, 0.7)), at(0, place(AUNT, 181, -28)), at(0, play(AUNT_STEP_NEAR)));
constexpr auto COMES_BACK =
    timeline(at(0, fadeTo(AUNT, 1, 0.5)), at(0, fadeTo(FRIGHTENED_AUNT, 0, 0.5)), at(0, animate(AUNT, "Standing")),
             at(0, grow(AUNT, 0.7)), at(0, place(AUNT, 181, -28)), at(0, play(AUNT_STEP_FAR)));
struct ClockRow {
  double timerAbove;
  double state;
  double next;
  std::span<const Step> then;
};
constexpr ClockRow CLOCK[] = {
    {3, 1, 2, STANDS_UP},    {5, 2, 3, STEPS_CLOSER},      {7, 3, 4, FIRST_APPROACH},
    {106, 4, 5, COMES_BACK}, {107, 5, 6, SECOND_APPROACH},
};

rt::Value easing(platform::Ease e) { return platform::easingValue(e); }

// The gate of the chase's hotspots and of the fright, without the state test.
bool chaseHotspotsAnswer() {
  return !enginePaused() && !attributeIsTrue("Examining") && attributeIsTrue("Can_Move") &&
         !attributeIsTrue("Cutscene");
}

}  // namespace

RoomTables S::chaseTables() {
  // The rows the handlers do in code, and the sound the kill at the door plays itself.
  static constexpr Do HANDLER_ROWS[] = {CREATE_LIFELESS_AUNT, BLOODY_TEA_SET, CREATE_FRIGHTENED_AUNT, DOOR_SOUND,
                                        TO_HALL};
  static constexpr int32_t SOUNDS[] = {sound::DeathEffect};
  return {.timelines = {AMBULANCE_CALL, STANDS_UP, STEPS_CLOSER, COMES_BACK, RETURN_CRY, FRIGHT, FIRST_APPROACH,
                        SECOND_APPROACH, AT_THE_DOOR},
          .actions = {HANDLER_ROWS, DEPTHS_ABOVE_AUNT, DEPTHS_BELOW_AUNT, CANDLE_HOLDER_TAKEN, FRIGHT_SOUNDS},
          .code = {{.sounds = SOUNDS}}};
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
    run(row.then);
    return;
  }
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
  act(removeFromInv("CandleHolder"));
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
    run(AT_THE_DOOR);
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
