#include "game/behaviours/Design_224_224_DiningRoomBehaviour.h"

#include "engine/behavior/ScriptClass.h"

namespace scripts {

using D = Design_224_224_DiningRoomBehaviour;
RT_SCRIPT(D, "scripts.Design_224_224_DiningRoomBehaviour", com::quentyl::behavior::SceneScript) {
  c.event("AwakeAunt", &D::_customEvent_AwakeAunt).event("IntroDining", &D::_customEvent_IntroDining);
}

}  // namespace scripts
