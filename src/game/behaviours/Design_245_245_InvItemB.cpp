#include "game/behaviours/Design_245_245_InvItemB.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/kit/GameValues.h"

namespace scripts {

using D = Design_245_245_InvItemB;

void D::_customEvent_EvalIfSelected() {
  if (!actor) return;
  const rt::Value selected = kit::attribute("Selected_Item");
  actor->setAnimation(!selected.isNull() && selected.toString() == _ObjectName ? "Animation 1" : "Animation 0");
}

RT_SCRIPT(D, "scripts.Design_245_245_InvItemB", com::quentyl::behavior::ActorScript) {
  c.attribute("ObjectName", &D::_ObjectName).event("EvalIfSelected", &D::_customEvent_EvalIfSelected);
}

}  // namespace scripts
