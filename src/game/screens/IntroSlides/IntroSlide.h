#pragma once
// The four intro story slides (scenes 43 to 46) share one design: a timeline of one-shot
// tasks that raises the slide's stage, fades its layers, drifts and zooms its picture
// actors and plays its sounds; groups of text lines that fade in from their stage and
// out again from a later one; and a Skip button that leaves for the game. Each slide's
// SceneEvents class holds its own Slide table; this class runs it.
//
// Fading: every drawn frame starts a new periodic task for each visible group, which
// steps the group's counter once per run (up to 21 while fading in, down to -1 while
// fading out) and ends once the counter is at its bound. A group is drawn at opacity
// counter × 5 / 100 with its lines counter / 5 units below their base.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/behavior/SceneScript.h"
#include "engine/behavior/ScriptClass.h"
#include "game/ids/Scenes.h"

namespace com::quentyl {
namespace behavior {
class TimedTask;
}
namespace graphics {
class G;
}
}  // namespace com::quentyl

namespace scripts {

// One action of a slide's start or timeline.
struct SlideAction {
  enum Kind {
    Stage,          // _Status := number
    CanSkip,        // _CanSkip := number != 0
    LayerFade,      // the layer `name` to opacity number over seconds
    SkipFade,       // the Skip button fadeTo (number, seconds)
    Drift,          // actor `id`: setVelocity (number = angle, speed)
    Grow,           // actor `id`: growTo (number, number, seconds)
    Sound,          // sound `id` once on channel `number`
    SfxSoundLater,  // after seconds × 1000 ms: sound `id` on channel `number` when OPT_SFXEnabled
    StopChannel,    // stopSoundOnChannel (number)
    Music,          // BackgroundMusic := name
    ResetZoom,      // Engine.setZoom (1)
    NextSlide,      // switch to scene `id`, fade-out number s, fade-in seconds s
    LeaveForGame,   // Current_Scene := this scene's name, Next_Scene := "Scene_Hall01_Intro",
                    // switch to scene 111, fade-out number s, fade-in seconds s
  };
  Kind kind;
  double number = 0;
  double seconds = 0;
  int32_t id = 0;  // an actor, sound or scene id
  const char* name = nullptr;
  double speed = 0;
};

// The actions in the tables' own words.
namespace slide {
inline SlideAction stage(int k) { return {SlideAction::Stage, double(k)}; }
inline SlideAction canSkip(bool on) { return {SlideAction::CanSkip, on ? 1.0 : 0.0}; }
inline SlideAction layer(const char* name, double alpha, double seconds = 1) {
  return {SlideAction::LayerFade, alpha, seconds, 0, name};
}
inline SlideAction layerAtOnce(const char* name, double alpha) { return layer(name, alpha, 0); }
inline SlideAction skipButtonFade(double alpha, double seconds) { return {SlideAction::SkipFade, alpha, seconds}; }
inline SlideAction drift(int32_t actor, double angle, double speed) {
  return {SlideAction::Drift, angle, 0, actor, nullptr, speed};
}
inline SlideAction grow(int32_t actor, double scale, double seconds) {
  return {SlideAction::Grow, scale, seconds, actor};
}
inline SlideAction sound(int32_t id, int channel) { return {SlideAction::Sound, double(channel), 0, id}; }
inline SlideAction sfxSoundAfter(double ms, int32_t id, int channel) {
  return {SlideAction::SfxSoundLater, double(channel), ms / 1000, id};
}
inline SlideAction stopChannel(int channel) { return {SlideAction::StopChannel, double(channel)}; }
inline SlideAction music(const char* name) { return {SlideAction::Music, 0, 0, 0, name}; }
inline SlideAction resetZoom() { return {SlideAction::ResetZoom}; }
inline SlideAction nextSlide(int32_t scene, double fadeOut, double fadeIn) {
  return {SlideAction::NextSlide, fadeOut, fadeIn, scene};
}
inline SlideAction leaveForGame(double fadeOut, double fadeIn) { return {SlideAction::LeaveForGame, fadeOut, fadeIn}; }
}  // namespace slide

struct SlideStep {
  int ms;
  SlideAction action;
};

struct SlideLine {
  double y;
  const char* text;
};

// Text group n (its place in the slide's list, from 1) is drawn from stage n, fades in
// until fadeOutStage and out from it; its fade tasks run every intervalMs.
struct SlideTextGroup {
  int fadeOutStage;
  int intervalMs;
  std::vector<SlideLine> lines;
};

struct Slide {
  const char* textLayer;
  int32_t skipButton;
  std::vector<SlideAction> start;
  std::vector<SlideStep> timeline;
  std::vector<SlideTextGroup> groups;
};

class IntroSlide : public com::quentyl::behavior::SceneScript {
 public:
  static constexpr int COUNTER_TOP = 21;
  static constexpr int COUNTER_BOTTOM = -1;
  static constexpr double TEXT_X = 10;
  static constexpr int32_t TEXT_FONT = 1150;
  static constexpr int32_t LOADING_SCENE = kSceneIntroLoading;

  double _Status = 0;
  double _counter1 = 0;
  double _counter2 = 0;
  double _counter3 = 0;
  double _counter4 = 0;
  bool _Pressed = false;
  bool _CanSkip = false;

  template <class D>
  static com::quentyl::behavior::ScriptBuilder<D>& attributes(com::quentyl::behavior::ScriptBuilder<D>& c) {
    return c.attribute("Status", &D::_Status)
        .attribute("counter1", &D::_counter1)
        .attribute("counter2", &D::_counter2)
        .attribute("counter3", &D::_counter3)
        .attribute("counter4", &D::_counter4)
        .attribute("Pressed", &D::_Pressed)
        .attribute("CanSkip", &D::_CanSkip);
  }

  // Start actions, timeline, the text drawing listener, then the Skip button's press,
  // release and leave listeners.
  void init() override;

 protected:
  virtual const Slide& slide() const = 0;

 private:
  void run(const SlideAction& action);
  void drawText(com::quentyl::graphics::G& g);
  void startFade(int group, bool fadingIn, int intervalMs);
  void fadeStep(int group, bool fadingIn, com::quentyl::behavior::TimedTask& task);
  double& counter(int group);
  void takeLoadingRoad(double fadeOut, double fadeIn);
  void onSkipButton(int state);
};

}  // namespace scripts
