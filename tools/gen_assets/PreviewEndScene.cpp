#include "StoryScenes.h"

namespace gen {

void addPreviewEndScene(GameDescription& g) {
  addEndScreenTypes(g);
  // The opening title grows over the place of the thank-you text: a faint warm shade that
  // the text then stands on, not a box that hides it.
  addStoryType(g, 1213, "PreviewTitleShade", 160, 40, 0x38C0A060, {"Animation 0"}, true);
  addStoryType(g, 1223, "PreviewFigure", 60, 90, 0xFF604880);
  addStoryType(g, 1225, "PreviewLantern", 40, 70, 0xFFD0A040);

  SceneDesc& s = sceneWithId(g, 116);
  setStoryLayers(s, {"Cursor", "Text", "Back"});
  s.actors = {{1, kEndBackdropType, 0, 0, storyLayer(s, "Back")}};
  attachSceneScript(g, s);
}

}  // namespace gen
