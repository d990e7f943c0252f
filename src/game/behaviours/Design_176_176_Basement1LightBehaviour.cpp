/*
 * Runs the basement light: the shadow and the light are created and raised to the top of their
 * layers. Both stay invisible until Basement_LightOn is true or TurnOnLight arrives.
 */
#include "game/behaviours/Design_176_176_Basement1LightBehaviour.h"

#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"

namespace scripts {

void Design_176_176_Basement1LightBehaviour::setUp() {
  kit::assign(*this, "_Shadow", _Shadow, kit::createOnLayer(SHADOW_TYPE, 0, 0, "Scene3"));
  if (_Shadow) _Shadow->moveToTop();
  kit::assign(*this, "_Light", _Light, kit::createOnLayer(LIGHT_TYPE, 259, 2, "Scene1"));
  if (_Light) _Light->moveToTop();
  if (!flickers()) {
    setAlpha(_Shadow, 0);
    setAlpha(_Light, 0);
  }
}

bool Design_176_176_Basement1LightBehaviour::flickers() const { return kit::attributeIsTrue("Basement_LightOn"); }

void Design_176_176_Basement1LightBehaviour::_customEvent_TurnOnLight() {
  setAlpha(_Shadow, 1);
  // Only the alphas change here. Basement_LightOn is not set, so setUp starts the light dark again
  // unless that attribute is true.
  setAlpha(_Light, 1);
}

RT_SCRIPT(Design_176_176_Basement1LightBehaviour, "scripts.Design_176_176_Basement1LightBehaviour",
          com::quentyl::behavior::SceneScript) {
  FlickerLight::attributes(c).event("TurnOnLight", &Design_176_176_Basement1LightBehaviour::_customEvent_TurnOnLight);
}

}  // namespace scripts
