// A small program on the engine (not the game): a 480 by 270 window at drawing scale 1
// showing the sample's furnished scene 9861 with physics off. Each mouse click switches
// to the other scene (the tiled room 9810, then 9861 again, in turn) with the next kind
// of transition, 3 seconds in all, in green where the kind takes a colour. It traces
//   "probe ready"                    once the first scene is up;
//   "probe: <kind> started"          when the switch is asked for;
//   "probe: <kind> middle at <ms> ms" once the first frame past 1 s of the switch's
//                                    transitions (on the clock they run on) has been
//                                    shown; the probe then holds that frame on the screen
//                                    until the file named by PL_PROBE_RESUME exists, and
//                                    removes it;
//   "probe: <kind> done"             once the new scene shows with no transition left;
//   "probe: all done"                after the last kind.
// Usage: transition_probe [game data folder]; the folder defaults to the build's sample.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ProbeStart.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/transitions/CrossfadeTransition.h"
#include "engine/graphics/transitions/SlideTransition.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Scene.h"
#include "platform/Clock.h"
#include "platform/events/MouseEvent.h"
#include "runtime/Trace.h"

namespace {

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using com::quentyl::graphics::transitions::CrossfadeTransition;
using com::quentyl::graphics::transitions::SlideTransition;
using Make = std::function<Script::TransitionPtr()>;

constexpr int32_t kGreen = 0x00FF00;

// The clock's milliseconds when the switch's first transition started, or -1 before:
// a kind that leaves the scene starts its leaving transition when the switch is asked
// for; a kind that only enters starts its entering transition when the engine enters
// the new scene, a frame or more after the click (however long a loaded machine takes
// to get there, and after the crossfade's picture of the old scene), and runs it on
// during the new scene's load.
double switchStart = -1;

// An entering transition (made as the script interface makes it) that notes when it
// has started: its tweens run on the clock from the end of its start.
template <class T>
struct Timed : T {
  using T::T;
  void start() override {
    T::start();
    if (switchStart < 0) switchStart = static_cast<double>(platform::Clock::millis());
  }
};

struct Kind {
  const char* name;
  Make leave, enter;
};

const std::vector<Kind>& kinds() {
  static const std::vector<Kind> k = {
      {"fade", [] { return Script::createFadeOut(1.5, kGreen); }, [] { return Script::createFadeIn(1.5, kGreen); }},
      {"crossfade", nullptr, [] { return std::make_shared<Timed<CrossfadeTransition>>(Engine::engine->root, 3); }},
      {"circle", [] { return Script::createCircleOut(1.5, kGreen); },
       [] { return Script::createCircleIn(1.5, kGreen); }},
      {"bubbles", [] { return Script::createBubblesOut(1.5, kGreen); },
       [] { return Script::createBubblesIn(1.5, kGreen); }},
      {"blinds", [] { return Script::createBlindsOut(1.5, kGreen); },
       [] { return Script::createBlindsIn(1.5, kGreen); }},
      {"rectangle", [] { return Script::createRectangleOut(1.5, kGreen); },
       [] { return Script::createRectangleIn(1.5, kGreen); }},
      {"slide", nullptr,
       [] {
         auto& e = *Engine::engine;
         return std::make_shared<Timed<SlideTransition>>(e.master, e.colorLayer, 3, SlideTransition::SLIDE_LEFT);
       }},
      {"pixelize", [] { return Script::createPixelizeOut(1.5); }, [] { return Script::createPixelizeIn(1.5); }},
  };
  return k;
}

std::string dataFolder;
size_t next = 0;
int32_t target = -1;  // the scene being switched to
bool middleShown = false;

// Holds the program until the file named by PL_PROBE_RESUME exists, then removes it.
void holdUntilResumed() {
  const char* resume = std::getenv("PL_PROBE_RESUME");
  if (!resume) return;
  while (!std::filesystem::exists(resume)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::filesystem::remove(resume);
}
rt::FunctionPtr onClick, onFrame;

void click() {
  auto& engine = *Engine::engine;
  if (target != -1 || next >= kinds().size() || engine.isTransitioning() || engine.leave) return;
  const Kind& k = kinds()[next];
  target = engine.scene->ID == 9861 ? 9810 : 9861;
  switchStart = k.leave ? static_cast<double>(platform::Clock::millis()) : -1;
  middleShown = false;
  RT_TRACE(std::string("probe: ") + k.name + " started");
  Script::switchScene(target, k.leave ? k.leave() : nullptr, k.enter ? k.enter() : nullptr);
}

void frame() {
  auto& engine = *Engine::engine;
  if (target == -1 || switchStart < 0) return;
  const auto at = static_cast<int64_t>(static_cast<double>(platform::Clock::millis()) - switchStart);
  if (!middleShown && at >= 1000) {
    middleShown = true;
    platform::Application::current()->afterNextPresent([at] {
      RT_TRACE(std::string("probe: ") + kinds()[next].name + " middle at " + std::to_string(at) + " ms");
      holdUntilResumed();
    });
  }
  if (engine.scene->ID != target || engine.leave || engine.enter || engine.isTransitioning()) return;
  RT_TRACE(std::string("probe: ") + kinds()[next].name + " done");
  target = -1;
  if (++next == kinds().size()) RT_TRACE("probe: all done");
}

void start() {
  e2e_probe::startEngine(dataFolder);

  onClick = rt::makeFunction([](rt::Args) {
    click();
    return rt::Value();
  });
  onFrame = rt::makeFunction([](rt::Args) {
    frame();
    return rt::Value();
  });
  Engine::stage->addEventListener(platform::MouseEvent::MOUSE_DOWN, onClick);
  // After the engine's own frame handler.
  Engine::stage->addEventListener(platform::Event::ENTER_FRAME, onFrame, false, -1);
  RT_TRACE("probe ready");
}

}  // namespace

int main(int argc, char** argv) {
  return e2e_probe::run(argc, argv, "Transition probe", "com.quarnstone.transitionprobe", dataFolder, &start);
}
