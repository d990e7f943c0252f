#include "game/behaviours/Design_154_154_Corridor1LightBehaviour.h"

#include "engine/models/Actor.h"
#include "game/kit/Behaviours.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"

namespace scripts {

using D = Design_154_154_Corridor1LightBehaviour;

void D::setUp() {
  kit::assign(*this, "_Shadow", _Shadow, kit::createOnLayer(SHADOW_TYPE, 0, 0, "Scene3"));
  kit::assign(*this, "_Light", _Light, kit::createOnLayer(LIGHT_TYPE, 310, 0, "Scene3"));
  if (!flickers()) setAlpha(_Light, 0);
}

bool D::flickers() const { return !kit::attributeIsTrue("CorridorWire_PickedUp"); }

RT_SCRIPT(D, "scripts.Design_154_154_Corridor1LightBehaviour", com::quentyl::behavior::SceneScript) {
  FlickerLight::attributes(c);
}

}  // namespace scripts
