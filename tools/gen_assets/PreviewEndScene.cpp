#include "StoryScenes.h"

namespace gen {

void addPreviewEndScene(GameDescription& g) {
  addEndScreenTypes(g);
  addStoryType(g, 1213, "PreviewTitle", 160, 40, 0xFFC0A060);
  addStoryType(g, 1223, "PreviewFigure", 60, 90, 0xFF604880);
  addStoryType(g, 1225, "PreviewLantern", 40, 70, 0xFFD0A040);

  SceneDesc& s = sceneWithId(g, 116);
  setStoryLayers(s, {"Cursor", "Text", "Back"});
  s.actors = {{1, kEndBackdropType, 0, 0, storyLayer(s, "Back")}};
  attachSceneScript(g, s);
}

}  // namespace gen
