/*
 * Guards scene switches with the game model's scene map, which is loaded on first use. Lookups by
 * id use the map's keys, and lookups by name scan the map in id order. The delayed switch polls at
 * every step through one periodic task until no transition runs.
 */
#include "game/kit/SceneLookup.h"

#include "engine/behavior/Script.h"
#include "engine/behavior/TimedTask.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/GameModel.h"
#include "engine/models/Scene.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;
using com::quentyl::models::GameModel;

namespace {
// Scenes load once, on first need; later calls reuse model->scenes.
const std::map<int32_t, std::shared_ptr<com::quentyl::models::Scene>>& scenes() {
  auto model = GameModel::get();
  if (!model->scenesLoaded) model->loadScenes();
  return model->scenes;
}
}  // namespace

bool sceneExists(int32_t id) { return scenes().count(id) > 0; }

std::optional<int32_t> sceneIdNamed(const std::string& name) {
  // std::map iterates in ascending id order, so the first match is the lowest id; null scene
  // entries are skipped.
  for (auto& [id, scene] : scenes())
    if (scene && scene->name == name) return id;
  return std::nullopt;
}

bool switchToScene(int32_t id, const TransitionPtr& leave, const TransitionPtr& enter) {
  if (!sceneExists(id)) {
    RT_TRACE("Scene does not exist: " + std::to_string(id));
    return false;
  }
  Script::switchScene(id, leave, enter);
  return true;
}

bool switchToSceneNamed(const std::string& name, const TransitionPtr& leave, const TransitionPtr& enter) {
  auto id = sceneIdNamed(name);
  if (!id) {
    RT_TRACE("Scene does not exist: " + name);
    return false;
  }
  Script::switchScene(*id, leave, enter);
  return true;
}

void switchToSceneAfterTransition(int32_t id, const TransitionPtr& leave, const TransitionPtr& enter) {
  // With no transition running, the switch happens in this call and no task is made.
  if (!Script::isTransitioning()) {
    switchToScene(id, leave, enter);
    return;
  }
  // One periodic task rather than a chain of one-shot ones: a task made during the task
  // pass is counted down in that pass, so a one-step delay would run again at once.
  Script::runPeriodically(Script::getStepSize(),
                          rt::fn([id, leave, enter](const std::shared_ptr<com::quentyl::behavior::TimedTask>& task) {
                            // While a transition runs, the task stays periodic and tries again one
                            // step later.
                            if (!task || Script::isTransitioning()) return;
                            // Repeating is turned off before the switch, so the task ends after
                            // this one try, even when switchToScene traces a missing scene.
                            task->repeats = false;
                            switchToScene(id, leave, enter);
                          }));
}

}  // namespace scripts::kit
