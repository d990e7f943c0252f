// The actor scripts that declare attributes and nothing else: the game data's values
// for them land in their fields when the actor's script is created, and they stay
// readable and writable by name. Only the aunt (67) does something: it keeps being
// updated off the screen, as a chaser must.

#include <memory>

#include "engine/behavior/ActorScript.h"
#include "engine/models/Actor.h"
#include "game/actors/ActorAttributeSets.h"

namespace scripts {

using com::quentyl::behavior::ActorScript;

// The cut-scene dialog's continue marker.
class ActorEvents_964 : public ActorScript, public SlotBoxAttributes {
  RT_OBJECT(ActorEvents_964)
};
RT_SCRIPT(ActorEvents_964, "scripts.ActorEvents_964", ActorScript) { SlotBoxAttributes::members(c); }

// A scene prop with a clickable box's attributes.
class ActorEvents_1089 : public ActorScript {
  RT_OBJECT(ActorEvents_1089)
 public:
  WholeFlag _IsClickable = true;
  WholeFlag _Pressed = false;
};
RT_SCRIPT(ActorEvents_1089, "scripts.ActorEvents_1089", ActorScript) {
  c.attribute("IsClickable", &ActorEvents_1089::_IsClickable).attribute("Pressed", &ActorEvents_1089::_Pressed);
}

// The aunt, the chaser that many rooms create.
class ActorEvents_67 : public ActorScript {
  RT_OBJECT(ActorEvents_67)
 public:
  void init() override {
    if (actor) actor->makeAlwaysSimulate();
  }
  WholeFlag _GameOver = false;
  std::shared_ptr<com::quentyl::models::Actor> _Phone;
};
RT_SCRIPT(ActorEvents_67, "scripts.ActorEvents_67", ActorScript) {
  c.attribute("Game_Over", "_GameOver", &ActorEvents_67::_GameOver).attribute("Phone", &ActorEvents_67::_Phone);
}

// The dining room's first-visit figure.
class ActorEvents_65 : public ActorScript {
  RT_OBJECT(ActorEvents_65)
 public:
  rt::Value _asd;
};
RT_SCRIPT(ActorEvents_65, "scripts.ActorEvents_65", ActorScript) { c.attribute("asd", &ActorEvents_65::_asd); }

// A scene prop with a tutorial timer.
class ActorEvents_139 : public ActorScript {
  RT_OBJECT(ActorEvents_139)
 public:
  double _TutorialTimer = 0;
};
RT_SCRIPT(ActorEvents_139, "scripts.ActorEvents_139", ActorScript) {
  c.attribute("TutorialTimer", &ActorEvents_139::_TutorialTimer);
}

// Props with a pickup's slot attributes (453 is queued for rooms by the loading road).
#define PICKUP_SLOT_PROP(Id)                                                 \
  class ActorEvents_##Id : public ActorScript, public PickupSlotAttributes { \
    RT_OBJECT(ActorEvents_##Id)                                              \
  };                                                                         \
  RT_SCRIPT(ActorEvents_##Id, "scripts.ActorEvents_" #Id, ActorScript) { PickupSlotAttributes::members(c); }
PICKUP_SLOT_PROP(453)
PICKUP_SLOT_PROP(627)
PICKUP_SLOT_PROP(409)
PICKUP_SLOT_PROP(405)
PICKUP_SLOT_PROP(403)
#undef PICKUP_SLOT_PROP

// The monster's head in the first encounter, before the body brings its own.
class ActorEvents_1081 : public ActorScript, public MonsterHeadAttributes {
  RT_OBJECT(ActorEvents_1081)
};
RT_SCRIPT(ActorEvents_1081, "scripts.ActorEvents_1081", ActorScript) { MonsterHeadAttributes::members(c); }

}  // namespace scripts
