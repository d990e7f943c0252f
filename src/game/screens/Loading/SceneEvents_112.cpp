/*
 * Second loading scene after 111: its dots cycle every 500 ms while the loader runs.
 */
#include "game/screens/Loading/SceneEvents_112.h"

#include "engine/behavior/ScriptClass.h"

namespace scripts {

void SceneEvents_112::init() { cycleDotsAndLoad(DOTS_INTERVAL_MS); }

using S = SceneEvents_112;
RT_SCRIPT(S, "scripts.SceneEvents_112", com::quentyl::behavior::SceneScript) { LoadingSceneWithFlag::attributes(c); }

}  // namespace scripts
