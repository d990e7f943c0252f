/*
 * On every mouse release anywhere, sets Dialog to LINE and Dialog2 to "none", then tells the
 * dialog behaviour to show them.
 */
#include "game/samples/SceneEvents_9830.h"

#include "engine/behavior/ScriptClass.h"
#include "game/kit/GameValues.h"

namespace scripts {

using com::quentyl::behavior::Script;

void SceneEvents_9830::init() {
  addMouseReleasedListener(rt::fn([] {
    kit::setAttribute("Dialog", LINE);
    kit::setAttribute("Dialog2", "none");
    Script::sayToScene("Dialog_Behaviour", "_customEvent_DialogTrigger");
  }));
}

using S = SceneEvents_9830;
RT_SCRIPT(S, "scripts.SceneEvents_9830", com::quentyl::behavior::SceneScript) {}

}  // namespace scripts
