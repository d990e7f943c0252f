// A new game from the title: the confirmation when an automatic save exists, the start
// values, the phone in the inventory, and the start sequence (the camera zooms toward
// the house and bobs like walking steps while a skull flickers among the trees) that
// ends in the first intro slide.

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "engine/models/Actor.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/InventoryMap.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"
#include "game/kit/SaveSlots.h"
#include "game/kit/SceneLookup.h"
#include "game/screens/Title/SceneEvents_42.h"
#include "game/screens/Title/SceneEvents_42Data.h"
#include "platform/tween/EasingValue.h"
#include "runtime/List.h"

namespace scripts {

using com::quentyl::behavior::Script;
using ActorPtr = SceneEvents_42::ActorPtr;
using com::quentyl::behavior::TimedTask;

namespace {

rt::Value linear() { return platform::easingValue(platform::Ease::Linear); }
rt::Value elasticInOut() { return platform::easingValue(platform::Ease::ElasticInOut); }

// The camera's bob: a move up (-10 / scale over 0.6 s, the next 600 ms later) or down
// (+10 / scale over 0.4 s, the next 400 ms later); the moves after the first, in order.
constexpr bool BOB_UP_AFTER_FIRST[] = {false, true, false, true, false, true, false, true, false, true, false, true};
constexpr int BOB_MOVES = sizeof BOB_UP_AFTER_FIRST / sizeof BOB_UP_AFTER_FIRST[0];
// Before the fourth move (1700 ms) the camera drops over 0.2 s only.
constexpr int SHORT_DROP = 2;

// The skull's flicker after its appearance: at each step a fade (and a grow), elastic.
struct SkullStep {
  double afterMs;
  double alpha, fadeSeconds;
  double grow;  // 0 for none
};
constexpr SkullStep SKULL[] = {
    {100, 0.1, 0.1, 0},  {100, 0.2, 0.2, 0}, {200, 0.07, 0.2, 2.0},
    {200, 0.15, 0.2, 0}, {200, 0, 0.2, 0},   {200, 0, 0.2, 2.0},
};
constexpr int SKULL_STEPS = sizeof SKULL / sizeof SKULL[0];

}  // namespace

void SceneEvents_42::_customEvent_NewGamePressed() {
  if (!menuAnswers()) return;
  menuClick();
  _customEvent_HideMain();
  const rt::Value autoSlot = kit::attribute("SaveSlot0");
  if (autoSlot.isStringMap() && autoSlot.stringMap()->exists("SaveDate"))
    _customEvent_OpenConfPrompt();
  else
    _customEvent_StartNewGame();
}

void SceneEvents_42::giveStartValues(bool newGame) {
  for (const char* name : title::FALSE_FLAGS) kit::setAttribute(name, false);
  if (newGame)
    for (const char* name : title::TEST_ITEM_FLAGS) kit::setAttribute(name, false);
  for (const char* name : title::TRUE_FLAGS) kit::setAttribute(name, true);
  for (const char* name : title::NONE_TEXTS) kit::setAttribute(name, "none");
  kit::setAttribute("Current_Inv", 1);
  for (const char* name : title::ZERO_COUNTERS) kit::setAttribute(name, 0);
  if (newGame)
    for (const char* page : {"Inventory", "Inventory2", "Inventory3", "Inventory4"}) kit::listAttribute(page)->clear();
  auto lock = kit::listAttribute("LockPuzzleList");
  for (int32_t i = 0; i < lock->length(); ++i) lock->set(i, rt::Value(0));
  auto deaths = kit::listAttribute("DeathsCount");
  deaths->clear();
  for (int32_t i = 0; i < kit::DEATH_CAUSES; ++i) deaths->push(rt::Value(0));
  if (!newGame) return;
  kit::fillInventoryMap();
  kit::listAttribute("Inventory")->push(rt::Value("Phone"));
  kit::setAttribute("Current_Scene", Script::getCurrentSceneName());
}

void SceneEvents_42::_customEvent_ResetVars() { giveStartValues(false); }

void SceneEvents_42::_customEvent_StartNewGame() {
  for (int32_t type : {CONTINUE_BUTTON, NEW_GAME_BUTTON, NO_BUTTON, YES_BUTTON}) kit::recycleLiveActorsOfType(type);
  Script::fadeOutSoundOnChannel(1, 4.0);
  giveStartValues(true);
  kit::forEachLiveActorOfType(337, [](const ActorPtr& a) {
    a->anchorToScreen();
    a->moveToTop();
  });
  if (auto picture = Script::getActor(1)) {
    picture->fadeTo(0, 1.0, linear());
    picture->growTo(1.2, 1.2, 1.0, linear());
  }
  kit::playOnChannel(1195, 9);
  _customEvent_ShowSkull();
  kit::later(*this, 100, [](SceneEvents_42& self) { self.beginStartSequence(); });
}

void SceneEvents_42::beginStartSequence() {
  kit::playOnChannel(1194, 8);
  kit::assign(*this, "_IsZooming", _IsZooming, true);
  Script::sayToScene("CustomCursor", "_customEvent_HideCursor");
  if (_CameraActor) {
    _CameraActor->setX(242);
    _CameraActor->setY(150);
  }
  kit::assign(*this, "_ZoomFactor", _ZoomFactor, 1.0);
  kit::repeat(*this, 32, [](SceneEvents_42& self, TimedTask& task) { self.zoomStep(task); });
  kit::later(1500, [] {
    kit::playOnChannel(sound::ClosingSting, 10);
    kit::later(500, [] {
      kit::switchToScene(FIRST_INTRO_SCENE, Script::createFadeOut(4.0, rt::Value(0)),
                         Script::createFadeIn(0.5, rt::Value(0)));
    });
  });
  bob(-1);
}

// Move -1 is the first move up; moves 0 to BOB_MOVES - 1 follow it.
void SceneEvents_42::bob(int move) {
  const bool up = move < 0 || BOB_UP_AFTER_FIRST[move];
  const double seconds = up ? 0.6 : (move == SHORT_DROP ? 0.2 : 0.4);
  if (_CameraActor) _CameraActor->moveBy(0, (up ? -10 : 10) / com::quentyl::Engine::SCALE, seconds, linear());
  if (move + 1 < BOB_MOVES) kit::later(*this, up ? 600 : 400, [move](SceneEvents_42& self) { self.bob(move + 1); });
}

void SceneEvents_42::zoomStep(TimedTask& task) {
  kit::assign(*this, "_ZoomFollowEnabled", _ZoomFollowEnabled, true);
  kit::assign(*this, "_ZoomFactor", _ZoomFactor, _ZoomFactor + 0.004);
  if (1.7 > _ZoomFactor)
    Script::engine->setZoom(_ZoomFactor);
  else
    task.repeats = false;
}

void SceneEvents_42::_customEvent_ShowSkull() {
  kit::assign(*this, "_testskull", _testskull, kit::createOnLayer(SKULL_TYPE, 107, 24, "Trees"));
  if (!_testskull) return;
  _testskull->growTo(2.0, 2.0, 0, linear());
  _testskull->growTo(2.2, 2.2, 0.5, elasticInOut());
  _testskull->fadeTo(0, 0, linear());
  _testskull->fadeTo(0.3, 0.1, elasticInOut());
  kit::later(*this, SKULL[0].afterMs, [](SceneEvents_42& self) { self.skullStep(0); });
}

void SceneEvents_42::skullStep(int step) {
  const SkullStep& s = SKULL[step];
  if (_testskull) {
    _testskull->fadeTo(s.alpha, s.fadeSeconds, elasticInOut());
    if (s.grow > 0) _testskull->growTo(s.grow, s.grow, 0.5, elasticInOut());
  }
  if (step + 1 < SKULL_STEPS)
    kit::later(*this, SKULL[step + 1].afterMs, [step](SceneEvents_42& self) { self.skullStep(step + 1); });
}

}  // namespace scripts
