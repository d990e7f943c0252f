/*
 * Runs the west corridor's flicker light: setUp makes its shadow and light on Scene3. DimLight and
 * ReturnLight, which the painting script's cut-scene sends, darken and restore the light, the
 * shadow and four room layers. LightOff puts the lights out.
 */
#include "game/behaviours/Design_154_154_Corridor1LightBehaviour.h"

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/LayerFade.h"
#include "game/kit/LiveActors.h"
#include "game/kit/Resources.h"

namespace scripts {

using com::quentyl::behavior::Script;

void Design_154_154_Corridor1LightBehaviour::setUp() {
  kit::assign(*this, "_Shadow", _Shadow, kit::createOnLayer(SHADOW_TYPE, 0, 0, "Scene3"));
  kit::assign(*this, "_Light", _Light, kit::createOnLayer(LIGHT_TYPE, 310, 0, "Scene3"));
  // Once the wire is taken, the light starts invisible and the shadow stays.
  if (!flickers()) setAlpha(_Light, 0);
}

bool Design_154_154_Corridor1LightBehaviour::flickers() const { return !kit::attributeIsTrue("CorridorWire_PickedUp"); }

void Design_154_154_Corridor1LightBehaviour::fadeRoomLayers(double alpha) {
  for (const char* layer : ROOM_LAYERS) kit::fadeLayerTo(layer, alpha, 0.1);
}

void Design_154_154_Corridor1LightBehaviour::_customEvent_DimLight() {
  kit::playOnChannel(DIP_SOUND, SWITCH_CHANNEL);
  setAlpha(_Light, 0.1);
  setAlpha(_Shadow, 1.9);
  fadeRoomLayers(0.1);
}

void Design_154_154_Corridor1LightBehaviour::_customEvent_ReturnLight() {
  if (_Shadow) _Shadow->fadeTo(1, 0.1);
  if (_Light) _Light->fadeTo(1, 0.1);
  fadeRoomLayers(1);
  // The sound waits 100 ms and plays on DIP_CHANNEL, not the switch channel; this timer is not
  // tied to the script.
  kit::later(100, [] { kit::playOnChannel(DIP_SOUND, DIP_CHANNEL); });
}

void Design_154_154_Corridor1LightBehaviour::_customEvent_LightOff() {
  kit::playOnChannel(DIP_SOUND, SWITCH_CHANNEL);
  setAlpha(_Light, 0);
  // Only the own light goes out at once; 100 ms later every live actor of type 251 goes out too,
  // including lights this script did not make.
  kit::later(100, [] { kit::forEachLiveActorOfType(LIGHT_TYPE, [](const ActorPtr& light) { light->setAlpha(0); }); });
}

RT_SCRIPT(Design_154_154_Corridor1LightBehaviour, "scripts.Design_154_154_Corridor1LightBehaviour",
          com::quentyl::behavior::SceneScript) {
  FlickerLight::attributes(c)
      .event("DimLight", &Design_154_154_Corridor1LightBehaviour::_customEvent_DimLight)
      .event("ReturnLight", &Design_154_154_Corridor1LightBehaviour::_customEvent_ReturnLight)
      .event("LightOff", &Design_154_154_Corridor1LightBehaviour::_customEvent_LightOff);
}

}  // namespace scripts
