#include "StoryScenes.h"

#include <cstdio>
#include <iterator>
#include <tuple>

namespace gen {

namespace {

constexpr int kThumbnailType = 9960;
constexpr int kMarkerType = 9961;
constexpr int kCloseButtonType = 9962;
constexpr int kExitButtonType = 9963;
constexpr int kJournalBackType = 9964;
constexpr int kClipType = 1133;

// Page number, thumbnail actor, marker actor, in the order of the journal's spread.
struct PageRow {
  int page, thumbnail, marker;
};
constexpr PageRow kPages[] = {
    {1, 1, 25},  {2, 13, 26},  {3, 14, 27},  {4, 5, 28},   {5, 44, 29},  {6, 16, 30},  {7, 17, 31},  {8, 12, 32},
    {9, 42, 33}, {10, 11, 34}, {11, 18, 35}, {12, 19, 36}, {13, 20, 37}, {14, 43, 38}, {15, 22, 39},
};

}  // namespace

void addJournalScene(GameDescription& g) {
  addStoryType(g, kThumbnailType, "PageThumbnail", 40, 50, 0xFFE0D8C0);
  addStoryType(g, kMarkerType, "UnreadMarker", 10, 10, 0xFFC02020, {"Animation 0"}, true);
  addStoryType(g, kCloseButtonType, "PageCloseButton", 24, 24, 0xFF903030, {"Inactive", "Pressed"});
  addStoryType(g, kExitButtonType, "JournalExitButton", 32, 24, 0xFF305090, {"Normal", "Pressed"});
  addStoryType(g, kJournalBackType, "JournalSpread", 440, 240, 0xFF4A3A28, {"Animation 0"}, true);
  addStoryType(g, kClipType, "PageClip", 12, 8, 0xFFB0B0B0);
  // The large pages that fly to the middle of the screen, sheets of an old paper's dark
  // brown (their look's own colour, which the paper look does not lighten): dimmed under
  // the text, they leave the light letters on a dark ground.
  for (const auto& [type, name, w, h, colour] :
       {std::tuple{419, "LargePage", 80, 100, 0xFF4A3E2Eu}, std::tuple{1129, "LargePage02", 80, 100, 0xFF463A2Au},
        std::tuple{1131, "LargePage03", 80, 100, 0xFF42362Au}, std::tuple{1148, "LargePage09", 70, 80, 0xFF4A3E2Au}}) {
    addStoryType(g, type, name, w, h, colour);
    for (const auto& t : g.actorTypes)
      if (t.id == type)
        for (auto& sprite : g.sprites)
          if (sprite.id == t.sprite) sprite.animations.front().color = colour;
  }

  SceneDesc& s = sceneWithId(g, 50);
  // The thumbnails, their markers and clips lie on the grid, which fades away with the
  // journal's background while a page is open, so that nothing stands over its text.
  setStoryLayers(s, {"Cursor", "Front", "Grid", "Background", "Back"});
  const int pages = storyLayer(s, "Grid"), front = storyLayer(s, "Front");
  s.actors = {{21, kJournalBackType, 20, 15, storyLayer(s, "Background")}};
  for (size_t i = 0; i < std::size(kPages); ++i) {
    const int x = 50 + static_cast<int>(i % 5) * 78, y = 30 + static_cast<int>(i / 5) * 68;
    s.actors.push_back({kPages[i].thumbnail, kThumbnailType, x, y, pages});
    s.actors.push_back({kPages[i].marker, kMarkerType, x + 34, y - 4, pages});
  }
  s.actors.push_back({40, kCloseButtonType, 440, 12, front});
  s.actors.push_back({23, kExitButtonType, 436, 236, front});
  s.actors.push_back({45, kClipType, 60, 26, pages});
  s.actors.push_back({46, kClipType, 372, 162, pages});
  // Region 1 covers the exit button, region 2 the close button.
  s.regions = {{1, "ExitButton", "box", 436, 236, 32, 24}, {2, "CloseButton", "box", 440, 12, 24, 24}};
  attachSceneScript(g, s);

  for (int page = 1; page <= 15; ++page) {
    char number[12];
    std::snprintf(number, sizeof number, "%02d", page);
    const std::string stem = std::string("JournalPage") + number;
    if (page <= 10) {
      if (page > 1) addAttributeOnce(g, {"bool", stem + "_PickedUp", "false"});
      addAttributeOnce(g, {"bool", stem + "_Read", "false"});
    } else {
      addAttributeOnce(g, {"number", stem + "_Status", "0"});
    }
  }
  addAttributeOnce(g, {"bool", "Bedroom_JournalDialogShow", "true"});
  addAttributeOnce(g, {"number", "TutorialStage", "0"});
}

}  // namespace gen
