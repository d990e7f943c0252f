/*
 * Gives scene 114 the story layers Scene3 before Back, then its script.
 */
#include "StoryScenes.h"

namespace gen {

void addWarningScene(GameDescription& g) {
  SceneDesc& s = sceneWithId(g, 114);
  setStoryLayers(s, {"Scene3", "Back"});
  attachSceneScript(g, s);
}

}  // namespace gen
