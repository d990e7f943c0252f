/*
 * Defines the slide actor types and builds the four intro slide scenes, 43 to 46, from a table.
 * Each scene gets its layer stack and a Skip button on its frontmost layer. It also gets a
 * full-screen shadow overlay, placed as actor 7 and starting fully transparent, and then its
 * pictures. Its event script is attached last.
 */
#include "StoryScenes.h"

namespace gen {

namespace {

constexpr int kSkipButtonType = 9950;
constexpr int kShadowType = 9951;
constexpr int kPhoneType = 9952;
constexpr int kPhotoType = 9953;
constexpr int kPictureType = 9954;

struct Picture {
  int aid, type, x, y;
  const char* layer;
};

struct SlideScene {
  int id;
  std::vector<std::string> layers;  // frontmost first: the text layer, "Shadow", ...
  int skipButton;                   // placed on the text layer
  std::vector<Picture> pictures;
};

}  // namespace

void addIntroSlides(GameDescription& g) {
  addStoryType(g, kSkipButtonType, "SkipButton", 40, 14, 0xFF8090A0, {"Animation 0", "Animation 1"});
  addStoryType(g, kShadowType, "SlideShadow", 480, 270, 0xC0000000, {"Animation 0"}, true);
  addStoryType(g, kPhoneType, "Phone", 64, 96, 0xFF4060B0);
  addStoryType(g, kPhotoType, "Photo", 160, 110, 0xFFB09040);
  addStoryType(g, kPictureType, "SlidePicture", 120, 80, 0xFF40A060);

  // Actors placed by scene-local id; the text layer holds the Skip button, "Shadow"
  // its darkening overlay.
  const std::vector<SlideScene> slides = {
      {43,
       {"Skip", "Shadow", "Phone", "Back"},
       2,
       {{3, kPictureType, 180, 90, "Back"}, {1, kPhoneType, 60, 100, "Phone"}}},
      {44, {"Menu2", "Shadow", "Photo", "Back"}, 2, {{1, kPhotoType, 160, 80, "Photo"}}},
      {45, {"Menu", "Shadow", "Back"}, 4, {{1, kPictureType, 200, 100, "Back"}, {5, kPictureType, 40, 160, "Back"}}},
      {46,
       {"Menu2", "Shadow", "Back"},
       4,
       {{1, kPictureType, 300, 150, "Back"},
        {2, kPictureType, 60, 180, "Back"},
        {3, kPictureType, 180, 190, "Back"},
        {6, kPictureType, 380, 40, "Back"}}},
  };
  for (const auto& slide : slides) {
    SceneDesc& s = sceneWithId(g, slide.id);
    setStoryLayers(s, slide.layers);
    // Layer ids are looked up by name among the layers setStoryLayers just gave s, and front() is
    // the text layer because the list runs frontmost first.
    const int textLayer = storyLayer(s, slide.layers.front());
    // Assigning replaces any actors the scene already held. Picture ids must differ from the Skip
    // button's id and from 7, since placed actor ids are unique per scene; slide 43 uses 2 for
    // Skip and 1 and 3 for its pictures.
    s.actors = {{slide.skipButton, kSkipButtonType, 430, 250, textLayer},
                {7, kShadowType, 0, 0, storyLayer(s, "Shadow")}};
    for (const auto& p : slide.pictures) s.actors.push_back({p.aid, p.type, p.x, p.y, storyLayer(s, p.layer)});
    // The darkening overlay starts clear; the slides fade it in.
    for (auto& layer : s.layers)
      if (layer.name == "Shadow") layer.opacity = 0;
    attachSceneScript(g, s);
  }
}

}  // namespace gen
