/*
 * Plays the slide table that slide() supplies. init runs the start actions at once, schedules each
 * timeline step as a one-shot task that run() dispatches by kind, and registers the text drawing
 * and the Skip button listeners. Stage actions raise _Status, which drawText reads each frame to
 * pick which groups show and which way each one fades. fadeStep moves the four counters that
 * drawText turns into opacity and offset.
 */
#include "game/screens/IntroSlides/IntroSlide.h"

#include "engine/Engine.h"
#include "engine/behavior/TimedTask.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "game/ids/Scenes.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"
#include "game/kit/SceneLookup.h"
#include "runtime/Function.h"

namespace scripts {

using com::quentyl::behavior::Script;
using com::quentyl::behavior::TimedTask;
using com::quentyl::graphics::G;

namespace {
constexpr int32_t BLACK = 0;
// These are the attribute names for _counter1 to _counter4, indexed by group - 1 in the same way
// as counter().
const char* const FIELDS[] = {"_counter1", "_counter2", "_counter3", "_counter4"};
}  // namespace

void IntroSlide::init() {
  const Slide& s = slide();
  for (const auto& action : s.start) run(action);
  for (const auto& step : s.timeline) {
    const SlideAction action = step.action;
    // The action is copied into the task, and step.ms counts from init rather than from the
    // previous step.
    kit::later(*this, step.ms, [action](IntroSlide& self) { self.run(action); });
  }
  kit::drawWhileEnabled(*this, [](IntroSlide& self, G& g) { self.drawText(g); });
  auto button = Script::getActor(s.skipButton);
  // There is one listener per mouse state; each ignores the other states and passes its own state
  // to onSkipButton.
  for (int state : {3, 5, -1}) {
    kit::onMouseWhileEnabled(*this, button, [state](IntroSlide& self, int32_t mouseState) {
      if (mouseState == state) self.onSkipButton(state);
    });
  }
}

void IntroSlide::run(const SlideAction& a) {
  switch (a.kind) {
    case SlideAction::Stage: kit::assign(*this, "_Status", _Status, a.number); break;
    case SlideAction::CanSkip: kit::assign(*this, "_CanSkip", _CanSkip, a.number != 0); break;
    case SlideAction::LayerFade: Script::fadeTileLayerTo(1, a.name, a.number, a.seconds); break;
    case SlideAction::SkipFade:
      if (auto button = Script::getActor(slide().skipButton)) button->fadeTo(a.number, a.seconds);
      break;
    case SlideAction::Drift:
      if (auto actor = Script::getActor(a.id)) actor->setVelocity(a.number, a.speed);
      break;
    case SlideAction::Grow:
      if (auto actor = Script::getActor(a.id)) actor->growTo(a.number, a.number, a.seconds);
      break;
    case SlideAction::Sound: kit::playOnChannel(a.id, static_cast<int32_t>(a.number)); break;
    case SlideAction::SfxSoundLater: {
      const int32_t id = a.id, channel = static_cast<int32_t>(a.number);
      // OPT_SFXEnabled is read when the delayed task fires, not when the step runs.
      kit::later(a.seconds * 1000, [id, channel] {
        if (kit::attributeIsTrue("OPT_SFXEnabled")) kit::playOnChannel(id, channel);
      });
      break;
    }
    case SlideAction::StopChannel: Script::stopSoundOnChannel(static_cast<int32_t>(a.number)); break;
    case SlideAction::Music: kit::setAttribute("BackgroundMusic", a.name); break;
    case SlideAction::ResetZoom:
      if (Script::engine) Script::engine->setZoom(1.0);
      break;
    case SlideAction::NextSlide:
      kit::switchToScene(a.id, Script::createFadeOut(a.number, BLACK), Script::createFadeIn(a.seconds, BLACK));
      break;
    case SlideAction::LeaveForGame: takeLoadingRoad(a.number, a.seconds); break;
  }
}

double& IntroSlide::counter(int group) {
  double* counters[] = {&_counter1, &_counter2, &_counter3, &_counter4};
  // group must be 1 to 4, which limits a slide to four text groups.
  return *counters[group - 1];
}

void IntroSlide::drawText(G& g) {
  const Slide& s = slide();
  g.setFont(kit::font(TEXT_FONT));
  Script::setDrawingLayer(1, s.textLayer);
  g.moveTo(0, 0);
  for (size_t i = 0; i < s.groups.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    // Group n shows once _Status exceeds n - 1; for example, at stage 2 groups 1 and 2 are drawn.
    if (!(_Status > n - 1)) continue;
    const SlideTextGroup& group = s.groups[i];
    const double c = counter(n);
    g.alpha = c * 5 / 100;
    for (const auto& line : group.lines) g.drawString(line.text, TEXT_X, line.y + c / 5);
    // The direction is decided again on every frame, so once _Status reaches fadeOutStage, the
    // tasks started from then on count the group down.
    startFade(n, _Status < group.fadeOutStage, group.intervalMs);
  }
}

void IntroSlide::startFade(int group, bool fadingIn, int intervalMs) {
  kit::repeat(*this, intervalMs,
              [group, fadingIn](IntroSlide& self, TimedTask& task) { self.fadeStep(group, fadingIn, task); });
}

void IntroSlide::fadeStep(int group, bool fadingIn, TimedTask& task) {
  double& c = counter(group);
  const char* field = FIELDS[group - 1];
  // Fading in stops once the counter reaches 21. Fading out decrements while the counter is 0 or
  // more, so it ends at -1, which draws at alpha -0.05.
  if (fadingIn) {
    if (c < COUNTER_TOP)
      kit::assign(*this, field, c, c + 1);
    else
      task.repeats = false;
  } else {
    if (c >= 0)
      kit::assign(*this, field, c, c - 1);
    else
      task.repeats = false;
  }
}

void IntroSlide::takeLoadingRoad(double fadeOut, double fadeIn) {
  kit::setAttribute("Current_Scene", Script::getCurrentSceneName());
  kit::setAttribute("Next_Scene", sceneName(kSceneArrival));
  kit::switchToScene(LOADING_SCENE, Script::createFadeOut(fadeOut, BLACK), Script::createFadeIn(fadeIn, BLACK));
}

void IntroSlide::onSkipButton(int state) {
  auto button = Script::getActor(slide().skipButton);
  switch (state) {
    case 3:
      // A press counts only while skipping is allowed, and state 5 acts only after a recorded
      // press.
      if (!_CanSkip) return;
      kit::assign(*this, "_Pressed", _Pressed, true);
      if (button) button->setAnimation("Animation 1");
      break;
    case 5:
      if (!_Pressed) return;
      if (button) button->setAnimation("Animation 0");
      kit::assign(*this, "_Pressed", _Pressed, false);
      // _CanSkip is checked again because a timeline step can clear it between press and release;
      // in that case the release only resets the button.
      if (_CanSkip) takeLoadingRoad(2, 0.5);
      break;
    default:
      if (button) button->setAnimation("Animation 0");
      kit::assign(*this, "_Pressed", _Pressed, false);
      break;
  }
}

}  // namespace scripts
