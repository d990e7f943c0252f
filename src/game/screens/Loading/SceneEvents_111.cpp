#include "game/screens/Loading/SceneEvents_111.h"

#include <utility>

#include "engine/behavior/ScriptClass.h"

namespace scripts {

// The house's table after a row of its own; the intro's way into the hall also queues
// the hall's actors for scene 112.
const kit::AtlasTable& SceneEvents_111::atlases() {
  static const kit::AtlasTable table = [] {
    kit::AtlasTable t = {{"Intro_Hall01_Scene", {0, 11, 16}, {}}};
    for (kit::AtlasRow row : kit::sceneAtlases()) {
      if (row.scene == "Scene_Hall01_Intro") row.actorTypes = {962, 322, 617, 314, 698};
      t.push_back(std::move(row));
    }
    return t;
  }();
  return table;
}

void SceneEvents_111::init() { markAndMoveOn(atlases(), NEXT); }

using S = SceneEvents_111;
RT_SCRIPT(S, "scripts.SceneEvents_111", com::quentyl::behavior::SceneScript) { LoadingScene::attributes(c); }

}  // namespace scripts
