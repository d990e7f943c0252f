/*
 * Second loading scene after 48: its dots cycle every 700 ms while the loader runs.
 */
#include "game/screens/Loading/SceneEvents_49.h"

#include "engine/behavior/ScriptClass.h"

namespace scripts {

void SceneEvents_49::init() { cycleDotsAndLoad(DOTS_INTERVAL_MS); }

using S = SceneEvents_49;
RT_SCRIPT(S, "scripts.SceneEvents_49", com::quentyl::behavior::SceneScript) { LoadingSceneWithFlag::attributes(c); }

}  // namespace scripts
