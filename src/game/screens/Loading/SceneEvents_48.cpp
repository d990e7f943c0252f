/*
 * First loading scene between a room and a puzzle close-up; it uses the house's full atlas table.
 */
#include "game/screens/Loading/SceneEvents_48.h"

#include "engine/behavior/ScriptClass.h"

namespace scripts {

void SceneEvents_48::init() { markAndMoveOn(kit::sceneAtlases(), NEXT); }

using S = SceneEvents_48;
RT_SCRIPT(S, "scripts.SceneEvents_48", com::quentyl::behavior::SceneScript) { LoadingScene::attributes(c); }

}  // namespace scripts
