/*
 * Registers the dining-room scene script and binds the events AwakeAunt and IntroDining to
 * handlers with empty bodies.
 */
#include "game/behaviours/Design_224_224_DiningRoomBehaviour.h"

#include "engine/behavior/ScriptClass.h"

namespace scripts {

RT_SCRIPT(Design_224_224_DiningRoomBehaviour, "scripts.Design_224_224_DiningRoomBehaviour",
          com::quentyl::behavior::SceneScript) {
  c.event("AwakeAunt", &Design_224_224_DiningRoomBehaviour::_customEvent_AwakeAunt)
      .event("IntroDining", &Design_224_224_DiningRoomBehaviour::_customEvent_IntroDining);
}

}  // namespace scripts
