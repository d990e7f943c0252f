#include "StoryScenes.h"

namespace gen {

void addEndScreenTypes(GameDescription& g) {
  addStoryType(g, 1162, "EndCursor", 12, 12, 0xFFE0E0E0, {"Animation 0"}, true);
  addStoryType(g, kEndBackdropType, "EndBackdrop", 480, 270, 0xFF802020, {"Animation 0"}, true);
}

void addGameOverScene(GameDescription& g) {
  addEndScreenTypes(g);
  // The hint panel, actor type 445, is the dialog panel of the rooms.
  addStoryType(g, 445, "DialogPanel", 380, 60, 0xE0281C14, {"Animation 0"}, true);

  SceneDesc& s = sceneWithId(g, 15);
  setStoryLayers(s, {"Cursor", "Text", "Layer2", "Back"});
  s.actors = {{1, kEndBackdropType, 0, 0, storyLayer(s, "Back")}};
  attachSceneScript(g, s);
  addAttributeOnce(g, {"number", "GameOverHint", "0"});
}

}  // namespace gen
