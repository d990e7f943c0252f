/*
 * Sets the icon's animation by comparing the game attribute Selected_Item with the field
 * _ObjectName, registered as ObjectName.
 */
#include "game/behaviours/Design_245_245_InvItemB.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/kit/GameValues.h"

namespace scripts {

void Design_245_245_InvItemB::_customEvent_EvalIfSelected() {
  if (!actor) return;
  const rt::Value selected = kit::attribute("Selected_Item");
  // A null Selected_Item counts as no match and gives "Animation 0".
  actor->setAnimation(!selected.isNull() && selected.toString() == _ObjectName ? "Animation 1" : "Animation 0");
}

RT_SCRIPT(Design_245_245_InvItemB, "scripts.Design_245_245_InvItemB", com::quentyl::behavior::ActorScript) {
  c.attribute("ObjectName", &Design_245_245_InvItemB::_ObjectName)
      .event("EvalIfSelected", &Design_245_245_InvItemB::_customEvent_EvalIfSelected);
}

}  // namespace scripts
