/*
 * Runs the shared pop-up start first, then sets the picture named by a game attribute and picks
 * one of two sounds by a flag.
 */
#include "game/actors/ActorEvents_160.h"

#include "engine/models/Actor.h"
#include "game/kit/GameValues.h"
#include "game/kit/Resources.h"

namespace scripts {

void ActorEvents_160::init() {
  PickupPopup::init();
  actor->setAnimation(kit::attributeText("ShowItem_Animation"));
  const bool alternate = kit::attributeIsTrue("ItemPickupSFXAlt");
  if (alternate)
    kit::playOnChannel(1100, 26);
  else
    kit::playOnChannel(162, 25);
  // The flag is flipped only after the sound plays, so this pop-up used the old value and the next
  // one gets the other sound.
  kit::setAttribute("ItemPickupSFXAlt", rt::Value(!alternate));
}

RT_SCRIPT(ActorEvents_160, "scripts.ActorEvents_160", com::quentyl::behavior::ActorScript) {
  c.attribute("Counter", &ActorEvents_160::_Counter);
  PickupPopup::events(c);
}

}  // namespace scripts
