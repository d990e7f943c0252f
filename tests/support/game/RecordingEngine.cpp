/*
 * Subclasses Engine so that messages, attribute writes, scene switches and loads, zoom and id
 * lookups are recorded into the shared records while recording is on. Calls are recorded first and
 * then passed to Engine, except loadScene and the lookups, which call Engine first so they can
 * record the result.
 */
#include "support/game/RecordingEngine.h"

#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Scene.h"

namespace game_testing {

rt::Value RecordingEngine::say(const std::string& behaviorName, const std::string& msg, const rt::ListPtr& args) {
  if (recording) records_.messages.push_back({behaviorName, msg, args, records_.now, sceneId()});
  // The line is captured before Engine::say runs, so Dialog and Dialog2 are read as they stand
  // when the trigger is sent, before the dialog behaviour reacts.
  const bool cutscene = msg == "_customEvent_CutsceneDialog";
  if (recording && behaviorName == "Dialog_Behaviour" && (cutscene || msg == "_customEvent_DialogTrigger"))
    records_.lines.push_back(
        {getGameAttribute("Dialog").toString(), getGameAttribute("Dialog2").toString(), cutscene, records_.now});
  return Engine::say(behaviorName, msg, args);
}

rt::Value RecordingEngine::shout(const std::string& msg, const rt::ListPtr& args) {
  if (recording) records_.messages.push_back({"", msg, args, records_.now, sceneId()});
  return Engine::shout(msg, args);
}

void RecordingEngine::setGameAttribute(const std::string& name, const rt::Value& value) {
  if (recording) records_.writes.push_back({name, value, records_.now});
  Engine::setGameAttribute(name, value);
}

void RecordingEngine::switchScene(int32_t sceneID, TransitionPtr leave, TransitionPtr enter) {
  if (recording)
    records_.switches.push_back(
        {sceneID, records_.now, leave ? leave->duration : 0, enter ? enter->duration : 0, isTransitioning()});
  Engine::switchScene(sceneID, std::move(leave), std::move(enter));
}

void RecordingEngine::loadScene(int32_t sceneID) {
  Engine::loadScene(sceneID);
  // Recorded after the load returns, so the entry holds the loaded scene's ID and the zoom as it
  // stands once loading is done.
  if (recording && scene) records_.entries.push_back({scene->ID, zoomMultiplier, records_.now});
}

void RecordingEngine::setZoom(double zoom) {
  if (recording) records_.zooms.push_back({zoom, records_.now});
  Engine::setZoom(zoom);
}

RecordingEngine::RegionPtr RecordingEngine::getRegion(int32_t id) {
  auto region = Engine::getRegion(id);
  // Misses go into a set, so repeated lookups of the same id in the same scene are kept once,
  // ordered by scene, then kind, then id.
  if (recording && !region) records_.missedLookups.insert({sceneId(), true, id});
  return region;
}

RecordingEngine::ActorPtr RecordingEngine::getActor(int32_t id) {
  auto actor = Engine::getActor(id);
  if (recording && !actor) records_.missedLookups.insert({sceneId(), false, id});
  return actor;
}

// Gives -1 while no scene is running.
int32_t RecordingEngine::sceneId() const { return scene ? scene->ID : -1; }

}  // namespace game_testing
