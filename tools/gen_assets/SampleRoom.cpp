#include "AtlasIds.h"
#include "DesignedBehaviours.h"
#include "SampleRooms.h"

namespace gen {

namespace {

// The room set of a scene: its layers, a shadow overlay (actor 1) and the behaviours
// every room carries.
void furnishRoom(SceneDesc& s) {
  s.layers = roomLayers();
  s.actors = {{1, kRoomShadowType, 0, 0, roomLayer("Scene3")}};
  s.atlases = {kRoomsAtlas};
  s.snippets = {
      attach(kDialogBehaviour),
      attach(kCustomCursorBehaviour, {{"4", "Custom"}}),
      attach(kHeartbeatBehaviour, {{"0", "1"}}),
      attach(kNoiseBehaviour),
      attach(kLensBehaviour),
  };
}

}  // namespace

void addSampleRoom(GameDescription& g) {
  // The room's own script: a click shows a line.
  g.behaviors.push_back({9221, "SceneEvents_9830", "scripts.SceneEvents_9830", "scene", true, {}});
  SceneDesc s;
  s.id = kSampleRoomScene;
  s.name = "Sample_Room";
  s.color = 0xFF283028;
  s.eventSnippetId = "9221";
  furnishRoom(s);
  s.snippets.push_back(attach(kDiningRoomBehaviour));
  g.scenes.push_back(s);
}

}  // namespace gen
