#pragma once
// The west corridor's light ("Corridor1_Light_Behaviour", FlickerLight): a shadow
// (type 253) and a light (type 251 at (310, 0)) on "Scene3"; once the corridor's wire
// is taken (CorridorWire_PickedUp) the light is out and no longer flickers.
//
// Its events: DimLight darkens the room at once (light 0.1, shadow 1.9, the room layers
// faded to 0.1 over 0.1 s) and stays so until ReturnLight brings light, shadow and
// layers back to 1 over 0.1 s with the electrical sound 100 ms later; LightOff puts the
// light out and, 100 ms later, every corridor light of the room.

#include "game/behaviours/FlickerLight.h"

namespace scripts {

class Design_154_154_Corridor1LightBehaviour : public FlickerLight {
  RT_OBJECT(Design_154_154_Corridor1LightBehaviour)
 public:
  static constexpr int32_t SHADOW_TYPE = 253;
  static constexpr int32_t LIGHT_TYPE = 251;
  // The corridor's layers that the dimming fades, in the order it fades them.
  static constexpr const char* ROOM_LAYERS[] = {"Back", "Scene1", "Scene2", "Scene3"};
  // Sound 265 on channel 13 as the light goes dim or out.
  static constexpr int32_t SWITCH_CHANNEL = 13;

  void _customEvent_DimLight();
  void _customEvent_ReturnLight();
  void _customEvent_LightOff();

 protected:
  void setUp() override;
  bool flickers() const override;

 private:
  static void fadeRoomLayers(double alpha);
};

}  // namespace scripts
