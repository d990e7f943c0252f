#include "game/actors/ActorEvents_160.h"

#include "engine/models/Actor.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"

namespace scripts {

using A = ActorEvents_160;

void A::init() {
  PickupPopup::init();
  actor->setAnimation(kit::attributeText("ShowItem_Animation"));
  const bool alternate = kit::attributeIsTrue("ItemPickupSFXAlt");
  if (alternate)
    kit::playOnChannel(1100, 26);
  else
    kit::playOnChannel(162, 25);
  kit::setAttribute("ItemPickupSFXAlt", rt::Value(!alternate));
}

RT_SCRIPT(A, "scripts.ActorEvents_160", com::quentyl::behavior::ActorScript) {
  c.attribute("Counter", &A::_Counter);
  PickupPopup::events(c);
}

}  // namespace scripts
