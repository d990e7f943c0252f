#include "AtlasIds.h"
#include "DesignedBehaviours.h"
#include "SampleRooms.h"

namespace gen {

void addLightsRoom(GameDescription& g) {
  SceneDesc s;
  s.id = kLightsRoomScene;
  s.name = "Sample_Lights";
  s.color = 0xFF303028;
  s.layers = roomLayers();
  s.atlases = {kRoomsAtlas};
  s.actors = {
      {1, kLampType, 200, 40, roomLayer("Scene1")},
      {2, kRoomShadowType, 0, 0, roomLayer("Scene3")},
      {3, kShadowedWallType, 40, 120, roomLayer("Scene2")},
      {4, kWaveringLampType, 360, 60, roomLayer("Scene1")},
  };
  // The flicker's Shadow (attribute 0) and Light (attribute 1) are the placed actors.
  s.snippets = {
      attach(kFlickerBehaviour, {{"0", "2"}, {"1", "1"}}),
      attach(kRandomShadowBehaviour),
      attach(kStudioLightBehaviour),
      attach(kBasementLightBehaviour),
      attach(kCorridorLightBehaviour),
      // The system pointer rather than a drawn cursor.
      attach(kCustomCursorBehaviour, {{"4", "Default"}}),
  };
  g.scenes.push_back(s);
}

}  // namespace gen
