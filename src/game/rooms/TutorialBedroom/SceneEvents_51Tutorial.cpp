// The tutorial's stages in the bedroom (scene 51). The room starts stages 1 to 9 (it
// sets _TutorialPhase and shouts "_customEvent_StepTutorial"); each opens a panel of
// four lines with its yes button and, in most, a pointing hand that shows the gesture
// to make. Closing a panel gives the room back to the player 1000 ms later. Stage 9
// asks the "show paths" question, stage 10 follows by itself and makes the last panel
// (11) closable; after it the tutorial is over.
//
// The stages' tasks belong to no actor: a pause holds them and a scene change drops
// them. They do not wait for the scene behaviour to be enabled; each reads the stage
// again when it runs, which keeps the stages apart.

#include <functional>
#include <memory>

#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/InventoryPages.h"
#include "game/kit/LiveActors.h"
#include "game/kit/NumberText.h"
#include "game/kit/Resources.h"
#include "game/kit/RoomLines.h"
#include "game/kit/SceneLookup.h"
#include "game/rooms/TutorialBedroom/Ids.h"
#include "game/rooms/TutorialBedroom/SceneEvents_51.h"
#include "game/rooms/TutorialBedroom/SceneEvents_51Data.h"
#include "platform/tween/EasingValue.h"
#include "runtime/Function.h"
#include "runtime/List.h"

namespace scripts {

using namespace kit;
using namespace tutorial;
using com::quentyl::behavior::TimedTask;
using S = SceneEvents_51;

namespace {

using namespace tutorial_bedroom;
constexpr const char* LAYER = "Tutorial";
constexpr const char* HAND_1 = "_TutorialHand";
constexpr const char* HAND_2 = "_TutorialHand2";

rt::Value ease(platform::Ease e) { return platform::easingValue(e); }

ActorPtr heldActor(const S& room, const char* field) {
  auto actor = room.getField(field).as<com::quentyl::models::Actor>();
  return actor && isLive(*actor) ? actor : nullptr;
}

// Fades the live actors of the type out over 1 s and recycles each 1000 ms later; hands
// also stop their effect.
void putAway(S& room, int32_t type) {
  forEachLiveActorOfType(type, [&room, type](const ActorPtr& actor) {
    actor->fadeTo(0, 1, ease(platform::Ease::Linear));
    if (type == HAND_TYPE) actor->shout("_customEvent_DisalbeDripping", nullptr);
    later(room, 1000, [actor](Script&) { Script::recycleActor(actor); });
  });
}

// The x of a hand over the slot that holds the item on the inventory page shown, or
// `otherwise` when that page does not hold it.
double handOver(const char* item, double otherwise) {
  if (!item) return otherwise;
  const rt::Value shown = attribute("Current_Inv");
  int page = 1;
  for (int p = 2; p <= PAGE_COUNT; ++p)
    if (holdsNumberEqualTo(shown, p)) page = p;
  auto items = inventoryPage(page);
  for (int32_t slot = 0; slot < items->length() && slot < PAGE_SIZE; ++slot)
    if (text(items->get(slot)) == item) return slotX(slot) + HAND_RIGHT_OF_SLOT;
  return otherwise;
}

}  // namespace

// A periodic task of the room that does not wait for the behaviour to be enabled.
void S::every(double ms, std::function<void(S&)> body) {
  std::weak_ptr<S> weak = std::static_pointer_cast<S>(shared_from_this());
  Script::runPeriodically(ms, rt::fn([weak, body](const std::shared_ptr<TimedTask>&) {
                            if (auto self = weak.lock()) body(*self);
                          }),
                          nullptr);
}

// The stage's panel: its lines, and the shade and the text fading in.
void S::openPanel(int32_t stage) {
  assign(*this, "_ContinueClickable", _ContinueClickable, false);
  assign(*this, "_TutorialShadeFadeIn", _TutorialShadeFadeIn, true);
  assign(*this, "_TutorialTextFadeIn", _TutorialTextFadeIn, true);
  const auto& lines = PANEL_LINES[static_cast<size_t>(stage - 1)];
  assign(*this, "_TutorialText1", _TutorialText1, std::string(lines[0]));
  assign(*this, "_TutorialText2", _TutorialText2, std::string(lines[1]));
  assign(*this, "_TutorialText3", _TutorialText3, std::string(lines[2]));
  assign(*this, "_TutorialText4", _TutorialText4, std::string(lines[3]));
}

// An actor on the layer "Tutorial" that grows in from 120 % and fades in over a second.
ActorPtr S::popIn(int32_t type, double x, double y) {
  auto actor = createOnLayer(type, x, y, LAYER);
  if (!actor) return nullptr;
  const rt::Value quadIn = ease(platform::Ease::QuadIn);
  actor->growTo(1.2, 1.2, 0, quadIn);
  actor->growTo(1, 1, 1, quadIn);
  actor->fadeTo(0, 0, quadIn);
  actor->fadeTo(1, 1, quadIn);
  return actor;
}

void S::newHand(double x, double y, const char* field) {
  auto hand = createOnLayer(HAND_TYPE, x, y, LAYER);
  setField(field, rt::Value(hand));
  propertyChanged(field, rt::Value(hand));
}

// The panel may be closed from now on, and the hand starts its effect.
void S::enableHand(const char* field) {
  assign(*this, "_ContinueClickable", _ContinueClickable, true);
  if (auto hand = heldActor(*this, field)) hand->shout("_customEvent_EnableDripping", nullptr);
}

// The hand taps once; it lifts 2000 ms later if the stage is still on.
void S::tap(double stage) {
  auto hand = heldActor(*this, HAND_1);
  if (!hand) return;
  hand->setAnimation("Animation 1");
  later(*this, 2000, [hand, stage](S& room) {
    if (room._TutorialPhase == stage && isLive(*hand)) hand->setAnimation("Animation 0");
  });
}

void S::demonstrate(int32_t demonstration, size_t gesture) {
  const Demonstration& d = DEMONSTRATIONS[static_cast<size_t>(demonstration)];
  if (_TutorialPhase != d.stage) return;
  const Gesture& g = d.gestures[gesture];
  if (auto hand = heldActor(*this, d.hand)) {
    const rt::Value quadInOut = ease(platform::Ease::QuadInOut);
    switch (g.kind) {
      case Gesture::Press: hand->setAnimation("Animation 1"); break;
      case Gesture::Release: hand->setAnimation("Animation 0"); break;
      case Gesture::MoveTo: hand->moveTo(g.x, g.y, g.seconds, quadInOut); break;
      case Gesture::MoveBy: hand->moveBy(g.x, g.y, g.seconds, quadInOut); break;
      case Gesture::MoveToItem: hand->moveTo(handOver(g.item, g.x), g.y, g.seconds, quadInOut); break;
    }
  }
  if (gesture + 1 < d.gestures.size())
    later(*this, d.gestures[gesture + 1].after,
          [demonstration, gesture](S& room) { room.demonstrate(demonstration, gesture + 1); });
}

// A demonstration runs once now and again on its own period: one periodic task per
// demonstration, however often it runs.
template <int32_t D>
void S::startDemonstration() {
  demonstrate(D, 0);
  every(DEMONSTRATIONS[static_cast<size_t>(D)].repeatEvery, [](S& room) { room.demonstrate(D, 0); });
}

template <int32_t D>
void S::enableDemonstrationHand() {
  enableHand(DEMONSTRATIONS[static_cast<size_t>(D)].hand);
}

void S::enableFirstHand() { enableHand(HAND_1); }

void S::pressFirstHand() {
  if (auto hand = heldActor(*this, HAND_1)) hand->setAnimation("Animation 1");
}

void S::placeSecondStageHand() { newHand(269, 176, HAND_1); }

// Stages 2 to 4: the hand is enabled, taps once 1000 ms later (the stage's next row),
// and taps again every 4000 ms from the enabling while the stage lasts.
template <int32_t Stage>
void S::keepTapping() {
  enableHand(HAND_1);
  every(4000, [](S& room) {
    if (room._TutorialPhase == Stage) room.tap(Stage);
  });
}

template <int32_t Stage>
void S::tapOnce() {
  tap(Stage);
}

void S::letPanelClose() { assign(*this, "_ContinueClickable", _ContinueClickable, true); }

namespace {

// What each stage's panel brings after it opens, timed from the opening.
constexpr Step STAGE_1_HAND[] = {
    {1000, handle<&S::enableFirstHand>()},
    {1500, handle<&S::pressFirstHand>()},
    {2500, handle<&S::startDemonstration<LOOK_AROUND>>()},
};
constexpr Step STAGE_2_HAND[] = {
    {500, handle<&S::placeSecondStageHand>()},
    {1500, handle<&S::keepTapping<2>>()},
    {2500, handle<&S::tapOnce<2>>()},
};
constexpr Step STAGE_3_TAPS[] = {{1000, handle<&S::keepTapping<3>>()}, {2000, handle<&S::tapOnce<3>>()}};
constexpr Step STAGE_4_TAPS[] = {{1000, handle<&S::keepTapping<4>>()}, {2000, handle<&S::tapOnce<4>>()}};
constexpr Step STAGE_5_CLOSABLE[] = {{1500, handle<&S::letPanelClose>()}};
// Stages 6 to 8: the demonstration starts 1500 ms after the panel, its hand is enabled
// 2000 ms after it.
template <int32_t D>
constexpr Step SHOWN[] = {
    {1500, handle<&S::startDemonstration<D>>()},
    {2000, handle<&S::enableDemonstrationHand<D>>(), 0},
};
constexpr Step STAGE_9_CLOSABLE[] = {{1000, handle<&S::letPanelClose>()}};
// The last panel may be closed, as stage 11, a second after it opened.
constexpr Step STAGE_10_LAST[] = {
    {1000, setFieldNumber("_TutorialPhase", 11)},
    {1000, handle<&S::letPanelClose>()},
};
// After the "show paths" answer: the footsteps go, and the last panel follows.
constexpr Step AFTER_THE_ANSWER[] = {
    {1000, handle<&S::recycleFootsteps>()},
    {2000, setFieldNumber("_TutorialPhase", 10), 0},
    {2000, shout("_customEvent_StepTutorial"), 0},
};
// After the last panel: the click probe goes with it and a new one serves the hotspots.
constexpr Step NEW_CLICK_PROBE[] = {{1000, handle<&S::replaceClickProbe>()}};
// The remarks of stages 6 and 7 lead on 500 ms after they show.
constexpr Step EXAMINED[] = {{500, counter(15)}};
constexpr Step COMBINED[] = {{500, counter(16)}};

}  // namespace

kit::RoomTables S::tutorialTables() {
  return {.timelines = {STAGE_1_HAND, STAGE_2_HAND, STAGE_3_TAPS, STAGE_4_TAPS, STAGE_5_CLOSABLE,
                        SHOWN<SELECT_AND_EXAMINE>, SHOWN<COMBINE>, SHOWN<USE_ON_THE_DOOR>, STAGE_9_CLOSABLE,
                        STAGE_10_LAST, AFTER_THE_ANSWER, NEW_CLICK_PROBE, EXAMINED, COMBINED}};
}

void S::_customEvent_StepTutorial() {
  const double stage = _TutorialPhase;
  if (stage < 1 || stage > 10 || stage != static_cast<int32_t>(stage)) return;
  openPanel(static_cast<int32_t>(stage));
  switch (static_cast<int32_t>(stage)) {
    case 1:
      popIn(YES_BUTTON_TYPE, 200, 75);
      newHand(100, 110, HAND_1);
      run(STAGE_1_HAND);
      break;
    case 2:
      popIn(YES_BUTTON_TYPE, 200, 75);
      run(STAGE_2_HAND);
      break;
    case 3:
      popIn(YES_BUTTON_TYPE, 200, 75);
      newHand(103, 247, HAND_1);
      run(STAGE_3_TAPS);
      break;
    case 4:
      popIn(YES_BUTTON_TYPE, 200, 75);
      newHand(11, 131, HAND_1);
      run(STAGE_4_TAPS);
      break;
    case 5:
      popIn(YES_BUTTON_TYPE, 200, 75);
      run(STAGE_5_CLOSABLE);
      break;
    case 6:
    case 7:
    case 8: {
      // Each hand starts on the slot of the item it shows; stage 8's hand is a new one
      // too, since the hand of stage 6 was put away with its panel.
      const int32_t shown = stage == 6 ? SELECT_AND_EXAMINE : stage == 7 ? COMBINE : USE_ON_THE_DOOR;
      const Demonstration& d = DEMONSTRATIONS[static_cast<size_t>(shown)];
      popIn(YES_BUTTON_TYPE, 200, 75);
      newHand(handOver(d.startsOn, d.startX), d.startY, d.hand);
      run(stage == 6   ? std::span<const Step>(SHOWN<SELECT_AND_EXAMINE>)
          : stage == 7 ? std::span<const Step>(SHOWN<COMBINE>)
                       : std::span<const Step>(SHOWN<USE_ON_THE_DOOR>));
      break;
    }
    case 9: {
      popIn(YES_BUTTON_TYPE, 165, 75);
      popIn(NO_BUTTON_TYPE, 285, 75);
      auto steps = createOnLayer(FOOTSTEPS_TYPE, 233, 77, LAYER);
      assign(*this, "_FootstepsActor", _FootstepsActor, steps);
      if (steps) {
        steps->fadeTo(0, 0, ease(platform::Ease::QuadIn));
        steps->fadeTo(1, 1, ease(platform::Ease::QuadIn));
      }
      run(STAGE_9_CLOSABLE);
      break;
    }
    case 10:
      popIn(YES_BUTTON_TYPE, 200, 75);
      run(STAGE_10_LAST);
      break;
  }
}

// The panel goes: its hands and buttons fade out and are recycled a second later.
void S::putAwayPanel(bool withNoButtons) {
  putAway(*this, HAND_TYPE);
  putAway(*this, YES_BUTTON_TYPE);
  if (withNoButtons) putAway(*this, NO_BUTTON_TYPE);
}

// 1000 ms later the stage is set again and the room is the player's.
void S::setPhaseAndGiveBack(double stage) {
  const Step giveBack[] = {{1000, setFieldNumber("_TutorialPhase", stage)}, {1000, setFlag("Cutscene", false)}};
  run(giveBack);
}

void S::recycleFootsteps() {
  if (_FootstepsActor && isLive(*_FootstepsActor)) Script::recycleActor(_FootstepsActor);
}

void S::replaceClickProbe() {
  if (_ClickActor && isLive(*_ClickActor)) Script::recycleActor(_ClickActor);
  createClickProbe();
}

// The answer to "show paths": the text goes (the shade stays), the buttons and the
// footsteps go, and the last panel follows 2000 ms later.
void S::answerShowPaths(bool showPaths) {
  assign(*this, "_ContinueClickable", _ContinueClickable, false);
  setAttribute("OPT_Path", rt::Value(showPaths));
  assign(*this, "_TutorialTextFadeIn", _TutorialTextFadeIn, false);
  putAwayPanel(true);
  if (_FootstepsActor) _FootstepsActor->fadeTo(0, 1, ease(platform::Ease::Linear));
  run(AFTER_THE_ANSWER);
}

void S::_customEvent_YesPressed() {
  if (!_ContinueClickable) return;
  const double stage = _TutorialPhase;
  if (stage >= 1 && stage <= 8) {
    assign(*this, "_ContinueClickable", _ContinueClickable, false);
    assign(*this, "_TutorialShadeFadeIn", _TutorialShadeFadeIn, false);
    assign(*this, "_TutorialTextFadeIn", _TutorialTextFadeIn, false);
    putAwayPanel(false);
    setPhaseAndGiveBack(stage);
  } else if (stage == 9) {
    answerShowPaths(true);
  } else if (stage == 11) {
    assign(*this, "_ContinueClickable", _ContinueClickable, false);
    assign(*this, "_TutorialShadeFadeIn", _TutorialShadeFadeIn, false);
    assign(*this, "_TutorialTextFadeIn", _TutorialTextFadeIn, false);
    putAwayPanel(true);
    if (_ClickActor) _ClickActor->fadeTo(0, 1, ease(platform::Ease::Linear));
    run(NEW_CLICK_PROBE);
    setPhaseAndGiveBack(11);
  }
}

// The no button answers at stage 9 even before the panel may be closed.
void S::_customEvent_TutNoPressed() {
  if (_TutorialPhase == 9) answerShowPaths(false);
}

void S::_customEvent_ItemExamined() {
  if (_TutorialPhase != 6) return;
  setAttribute("Cutscene", rt::Value(true));
  setAttribute("Selected_Item", rt::Value("none"));
  showCutsceneLine({"The bottle is almost empty and nothing is coming out from",
                    "the pump. Looks like I'll need to get creative..."});
  Script::sayToScene("Inventory_Behaviour", "_customEvent_EvalSelectedItems");
  run(EXAMINED);
}

void S::_customEvent_ItemsCombined() {
  setAttribute("Selected_Item", rt::Value("none"));
  if (_TutorialPhase == 7) {
    setAttribute("Cutscene", rt::Value(true));
    Script::sayToScene("Inventory_Behaviour", "_customBlock_SCENERemoveItemFromInv", rt::makeList("Lotion1"));
    Script::sayToScene("Inventory_Behaviour", "_customBlock_SCENERemoveItemFromInv", rt::makeList("Cutter"));
    showCutsceneLine({"I've cut the lotion bottle in half, but the cutter", "broke while doing so. It's useless now."});
    act(addToInv("Lotion2", 0, 0));
    Script::sayToScene("Inventory_Behaviour", "_customEvent_EvalSelectedItems");
    run(COMBINED);
  }
  Script::sayToScene("Inventory_Behaviour", "_customEvent_EvalSelectedItems");
}

// The journal opens only at stage 3, the stage that asks for it.
void S::_customEvent_OpenJournal() {
  if (_TutorialPhase == 3) {
    setAttribute("Next_Scene", attribute("Current_Scene"));
    switchToScene(50, Script::createFadeOut(0.5), Script::createFadeIn(0.5));
    return;
  }
  showLine({"I should really focus on trying to get out of here", "right now."});
}

// The tutorial's actors go under the pause menu while the game is paused.
void S::moveTutorialActorsTo(const char* layer) {
  for (int32_t type : {HAND_TYPE, YES_BUTTON_TYPE, NO_BUTTON_TYPE, FOOTSTEPS_TYPE, SCENERY_TYPE})
    forEachLiveActorOfType(type, [layer](const ActorPtr& actor) { actor->moveToLayer(1, layer); });
}
void S::_customEvent_Paused() { moveTutorialActorsTo("HUD3"); }
void S::_customEvent_Unpaused() { moveTutorialActorsTo(LAYER); }

}  // namespace scripts
