#include "StoryScenes.h"

namespace gen {

void addPreviewEndScene(GameDescription& g) {
  addEndScreenTypes(g);
  // The opening title grows over the place of the thank-you text; its placeholder shows
  // nothing, so that no box hides the text.
  addStoryType(g, 1213, "PreviewTitle", 160, 40, 0x00C0A060, {"Animation 0"}, true);
  addStoryType(g, 1223, "HoodedFigure", 60, 90, 0xFF604880);
  addStoryType(g, 1225, "Lantern", 40, 70, 0xFFD0A040);

  SceneDesc& s = sceneWithId(g, 116);
  setStoryLayers(s, {"Cursor", "Text", "Back"});
  s.actors = {{1, kEndBackdropType, 0, 0, storyLayer(s, "Back")}};
  attachSceneScript(g, s);
}

}  // namespace gen
