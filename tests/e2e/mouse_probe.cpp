// A small program on the engine (not the game): a 480 by 270 window at drawing scale 1
// showing the sample game's furnished scene 9861 with physics off, whose placed actors report
// their mouse state through mouse-over listeners of a scene script. It traces
//   "probe ready: actor <ID> at <x> <y>"   for each placed actor, its centre in window
//                                          pixels, once the scene is up;
//   "probe: actor <ID> state <s> in step <n>"  for every step in which an actor's state
//                                          is entered (1), pressed (3), held (4),
//                                          released (5) or left (-1).
// Usage: mouse_probe [game data folder]; the folder defaults to the build's sample data.

#include <memory>
#include <string>

#include "ProbeStart.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/behavior/SceneScript.h"
#include "engine/models/Actor.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"

namespace {

using com::quentyl::Engine;

std::string dataFolder;
int steps = 0;
std::shared_ptr<com::quentyl::behavior::SceneScript> probe;

void start() {
  e2e_probe::startEngine(dataFolder);

  auto& engine = *Engine::engine;
  engine.whenUpdatedListeners->push(rt::Value(rt::fn([](double) { ++steps; })));
  probe = std::make_shared<com::quentyl::behavior::SceneScript>();
  for (auto& [id, value] : *engine.allActors) {
    auto actor = value.as<com::quentyl::models::Actor>();
    if (!actor) continue;
    const int32_t actorID = actor->ID;
    probe->addMouseOverActorListener(actor, rt::fn([actorID](int32_t state) {
                                       if (state == 0 || state == 2) return;
                                       RT_TRACE("probe: actor " + std::to_string(actorID) + " state " +
                                                std::to_string(state) + " in step " + std::to_string(steps));
                                     }));
    RT_TRACE("probe ready: actor " + std::to_string(actorID) + " at " +
             std::to_string(static_cast<int>(actor->getXCenter())) + " " +
             std::to_string(static_cast<int>(actor->getYCenter())));
  }
}

}  // namespace

int main(int argc, char** argv) {
  return e2e_probe::run(argc, argv, "Mouse probe", "com.quarnstone.mouseprobe", dataFolder, &start);
}
