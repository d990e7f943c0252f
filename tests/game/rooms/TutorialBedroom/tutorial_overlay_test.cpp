// The tutorial's overlay in the bedroom (scene 51): the shade and the text fade one
// step per drawn frame, the four panel lines are centred with the button's caption or
// the question's note, and the shade covers the stage but what the stage talks about,
// on the layer "HUD3". Nothing is drawn or faded while paused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/models/Font.h"
#include "game/kit/DialogLines.h"
#include "game/kit/Resources.h"
#include "game/rooms/TutorialBedroom/SceneEvents_51.h"
#include "support/game/RoomHarness.h"
#include "support/game/UpstairsTutorialBedroom.h"

namespace tutorial_overlay_test {

using game_testing::DrawnBox;
using game_testing::DrawnText;
using game_testing::GameHarness;
using game_testing::RoomHarness;
using scripts::SceneEvents_51;

using game_testing::upstairs::kTutorialBedroom;
using game_testing::upstairs::TUTORIAL_AWAKE;
using game_testing::upstairs::tutorialScript;

// Checks the tutorial overlay that SceneEvents_51 draws, by reading the harness's draw records.
// showPanel fills the four text fields and fade flags and steps 60 frames, so both fades finish
// before anything is read. overlayTexts and shade filter those records down to the panel's texts
// and the unrounded shade boxes. The fade test counts frames directly, the layout tests compare
// positions against centredX of font 1150 and a rectangle list per stage, and a GameHarness at
// drawing scale 4 checks the other dialog font.
constexpr int32_t kBedroom = kTutorialBedroom;
const RoomHarness::Attributes& kAwake = TUTORIAL_AWAKE;

// The panel of the stage fully shown, without the stage's own actors and tasks.
void showPanel(RoomHarness& room, double stage, bool text = true, bool shade = true) {
  auto s = tutorialScript(room);
  s->_TutorialPhase = stage;
  s->_TutorialText1 = "First line";
  s->_TutorialText2 = "A second, longer line of the panel";
  // An empty third line is still drawn as an empty text at y 40, so the panel always yields four
  // line records.
  s->_TutorialText3 = "";
  s->_TutorialText4 = "Fourth";
  s->_TutorialTextFadeIn = text;
  s->_TutorialShadeFadeIn = shade;
  // 60 frames covers both fades: the shade rises 1 per frame and the text 2 per frame, so both
  // reach full (50 and 100) after 50 frames.
  room.step(60);
}

std::vector<DrawnText> overlayTexts(const RoomHarness& room) {
  std::vector<DrawnText> out;
  // Skips texts recorded as the string "null".
  for (const auto& t : room.records.textsDrawn())
    if (t.text != "null") out.push_back(t);
  return out;
}
std::vector<DrawnBox> shade(const RoomHarness& room) {
  std::vector<DrawnBox> out;
  // Keeps only the unrounded boxes, which are the shade pieces checked below.
  for (const auto& b : room.records.boxesDrawn())
    if (!b.rounded) out.push_back(b);
  return out;
}

TEST(TutorialOverlay, TheShadeAndTheTextFadeOneStepPerFrame) {
  RoomHarness room(kBedroom, kAwake);
  room.watch("SceneEvents_51", {"_TutorialShadowOpacity", "_TutorialTextOpacity"});
  auto s = tutorialScript(room);
  s->_TutorialPhase = 1;
  s->_TutorialShadeFadeIn = s->_TutorialTextFadeIn = true;
  std::vector<double> shadeSteps, textSteps;
  for (int frame = 0; frame < 60; ++frame) {
    room.step();
    shadeSteps.push_back(s->_TutorialShadowOpacity);
    textSteps.push_back(s->_TutorialTextOpacity);
  }
  // After the first frame the shade is at 1 and the text at 2. Both reach full at index 49 and
  // stay there, so each value changes exactly 50 times.
  EXPECT_EQ(shadeSteps[0], 1);
  EXPECT_EQ(shadeSteps[1], 2);
  EXPECT_EQ(shadeSteps[49], 50);
  EXPECT_EQ(shadeSteps[59], 50);
  EXPECT_EQ(textSteps[0], 2);
  EXPECT_EQ(textSteps[49], 100);
  EXPECT_EQ(textSteps[59], 100);
  EXPECT_EQ(room.records.changesOf("SceneEvents_51", "_TutorialShadowOpacity").size(), 50u)
      << "reported only when it changes";
  EXPECT_EQ(room.records.changesOf("SceneEvents_51", "_TutorialTextOpacity").size(), 50u);
  s->_TutorialShadeFadeIn = s->_TutorialTextFadeIn = false;
  // Fading out runs at the same rates: 49 frames bring the shade from 50 to 1 and the text from
  // 100 to 2, and 10 more reach 0 and stop. That gives 50 rising plus 50 falling shade changes,
  // 100 in all.
  room.step(49);
  EXPECT_EQ(s->_TutorialShadowOpacity, 1);
  EXPECT_EQ(s->_TutorialTextOpacity, 2);
  room.step(10);
  EXPECT_EQ(s->_TutorialShadowOpacity, 0);
  EXPECT_EQ(s->_TutorialTextOpacity, 0);
  EXPECT_EQ(room.records.changesOf("SceneEvents_51", "_TutorialShadowOpacity").size(), 100u);
}

// What each stage draws beside its four lines.
TEST(TutorialOverlay, EachStageDrawsItsLinesAndCaption) {
  struct Case {
    double stage;
    std::string extra;  // "" for none
    bool centred;
  };
  // Stages 1, 8 and 11 add a caption at (235, 85); stage 9 adds a centred note at y 120; stage 10
  // adds nothing.
  const Case cases[] = {{1, "Got it!", false},
                        {8, "Got it!", false},
                        {9, "This can be later changed in the options.", true},
                        {10, "", false},
                        {11, "Thanks, I guess?", false}};
  for (const auto& c : cases) {
    RoomHarness room(kBedroom, kAwake);
    showPanel(room, c.stage);
    const auto texts = overlayTexts(room);
    ASSERT_EQ(texts.size(), c.extra.empty() ? 4u : 5u) << c.stage;
    auto font = scripts::kit::font(1150);
    const char* lines[] = {"First line", "A second, longer line of the panel", "", "Fourth"};
    // The lines are 15 apart from y 10, the empty third one included.
    const double tops[] = {10, 25, 40, 55};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(texts[i].text, lines[i]);
      EXPECT_DOUBLE_EQ(texts[i].x, scripts::kit::centredX(font.get(), lines[i])) << lines[i];
      EXPECT_EQ(texts[i].y, tops[i]);
      EXPECT_EQ(texts[i].font, 1150) << "the dialog font at drawing scale 1";
      EXPECT_DOUBLE_EQ(texts[i].alpha, 1);
      // On the drawing target in effect, which a listener before this one may have set:
      // above the room and the tutorial's layer either way.
      EXPECT_TRUE(texts[i].layer == "" || texts[i].layer == "Cursor") << texts[i].layer;
    }
    if (c.extra.empty()) continue;
    EXPECT_EQ(texts[4].text, c.extra);
    if (c.centred) {
      EXPECT_DOUBLE_EQ(texts[4].x, scripts::kit::centredX(font.get(), c.extra));
      EXPECT_EQ(texts[4].y, 120);
    } else {
      EXPECT_EQ(texts[4].x, 235);
      EXPECT_EQ(texts[4].y, 85);
    }
  }
}

// The shade covers the stage but the part the stage talks about: the inventory strip,
// and at stage 6 the selected-item box too.
TEST(TutorialOverlay, TheShadeLeavesOpenWhatTheStageTalksAbout) {
  struct Rect {
    double x, y, w, h;
    bool operator==(const Rect&) const = default;
  };
  const std::vector<Rect> whole{{0, 0, 480, 270}};
  // The three pieces leave open only x 86 to 390 below y 232.
  const std::vector<Rect> strip{{0, 0, 86, 270}, {86, 0, 304, 232}, {390, 0, 90, 270}};
  // The left piece is cut to height 220, which also leaves open x 0 to 86 below y 220. Stage 12
  // draws no shade at all.
  const std::vector<Rect> stripAndBox{{0, 0, 86, 220}, {86, 0, 304, 232}, {390, 0, 90, 270}};
  const std::pair<double, std::vector<Rect>> cases[] = {{1, whole}, {2, whole},       {3, strip},  {4, whole},
                                                        {5, whole}, {6, stripAndBox}, {7, strip},  {8, strip},
                                                        {9, whole}, {10, whole},      {11, whole}, {12, {}}};
  for (const auto& [stage, rects] : cases) {
    RoomHarness room(kBedroom, kAwake);
    showPanel(room, stage);
    std::vector<Rect> drawn;
    for (const auto& b : shade(room)) {
      drawn.push_back({b.x, b.y, b.width, b.height});
      EXPECT_EQ(b.layer, "HUD3");
      EXPECT_DOUBLE_EQ(b.alpha, 0.5);
      EXPECT_EQ(b.fillColor, 0);
    }
    EXPECT_EQ(drawn, rects) << "stage " << stage;
  }
}

TEST(TutorialOverlay, OnlyTheShadeWhileTheTextIsGone) {
  RoomHarness room(kBedroom, kAwake);
  // Text fade off and shade fade on at stage 9: one shade box and no texts, the note included.
  showPanel(room, 9, false, true);
  EXPECT_TRUE(overlayTexts(room).empty());
  EXPECT_EQ(shade(room).size(), 1u);
}

TEST(TutorialOverlay, NothingIsDrawnOrFadedWhilePaused) {
  RoomHarness room(kBedroom, kAwake);
  auto s = tutorialScript(room);
  s->_TutorialPhase = 3;
  s->_TutorialShadeFadeIn = s->_TutorialTextFadeIn = true;
  room.step(10);
  room.pause();
  room.step(20);
  // 10 frames before the pause give 10 and 20; the 20 paused frames change neither value and draw
  // nothing.
  EXPECT_EQ(s->_TutorialShadowOpacity, 10);
  EXPECT_EQ(s->_TutorialTextOpacity, 20);
  EXPECT_TRUE(overlayTexts(room).empty());
  EXPECT_TRUE(shade(room).empty());
  room.unpause();
  room.step();
  // One frame after unpausing, the shade resumes from 10 to 11 and is drawn again.
  EXPECT_EQ(s->_TutorialShadowOpacity, 11);
  EXPECT_FALSE(shade(room).empty());
}

TEST(TutorialOverlay, AtDrawingScaleFourTheLinesUseFont39) {
  GameHarness::Options options;
  options.scene = kBedroom;
  options.scale = 4;
  options.attributes = kAwake;
  GameHarness game(options);
  auto s = tutorialScript(game);
  ASSERT_TRUE(s->_DialogsTextFont);
  // At scale 4 the dialog font is 39, where the scale-1 tests above expect 1150.
  EXPECT_EQ(s->_DialogsTextFont->ID, 39);
  s->_TutorialPhase = 4;
  s->_TutorialText1 = "Great job";
  s->_TutorialTextFadeIn = true;
  // Five frames give the text opacity 10, enough for the line to be drawn and found below.
  game.step(5);
  bool found = false;
  for (const auto& t : game.records.textsDrawn())
    if (t.text == "Great job") {
      found = true;
      EXPECT_EQ(t.font, 39);
    }
  EXPECT_TRUE(found);
}

}  // namespace tutorial_overlay_test
