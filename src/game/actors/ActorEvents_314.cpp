// The hall painting: it shows its creepy picture from its creation on when the game
// attribute Hall1PictureCreepy holds true as the hall loads, and keeps its own picture
// otherwise; the choice is made once.

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "game/kit/GameValues.h"

namespace scripts {

class ActorEvents_314 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(ActorEvents_314)
 public:
  void init() override {
    if (kit::attributeIsTrue("Hall1PictureCreepy")) actor->setAnimation("Creepy");
  }
};

RT_SCRIPT(ActorEvents_314, "scripts.ActorEvents_314", com::quentyl::behavior::ActorScript) {}

}  // namespace scripts
