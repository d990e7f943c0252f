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
  // Hotspots of every shape, which its picture shows (no script listens to them).
  s.regions = {
      {1, "Window", "box", 48, 40, 70, 60},          {2, "Painting", "box", 146, 44, 44, 36},
      {3, "Fireplace", "box", 214, 96, 92, 82},      {4, "Door", "box", 392, 60, 56, 118},
      {5, "Clock", "circle", 326, 52, 0, 0, "", 14}, {6, "Rug", "poly", 70, 196, 160, 34, "4,20,0,140,0,160,34,0,34"},
  };
  g.scenes.push_back(s);
}

}  // namespace gen
