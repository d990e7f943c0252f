/*
 * Tests of Universal::initScreen, which chooses Engine::SCALE and the image set from the screen,
 * the game.xml scale flags and the project tables, then scales, places and clips the Universal,
 * puts the display root back to the origin at scale 1, and may rewrite stageWidth and stageHeight.
 * Each parameterised case runs a table writer, installs an in-memory game.xml, builds a stage
 * holding a root sprite holding a Universal whose init does nothing, and checks the engine
 * statics, the Universal's transform and scroll rectangle, the table statics and, when given, the
 * exact trace. Further tests cover a second call, the device-class flags and errors in game.xml.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ScreenFixture.h"
#include "app/Universal.h"
#include "platform/display/Stage.h"
#include "runtime/Error.h"
#include "support/MemoryAssets.h"
#include "support/TraceCapture.h"

namespace {

using com::quentyl::Engine;
using scripts::MyAssets;

// Wraps desktop scale entries in the smallest game.xml initScreen reads: one project scale and the
// given desktop scales.
std::string gameWithScales(const std::string& desktopScales) {
  return "<game><projectScales><scale name=\"1x\"/></projectScales><desktopScales>" + desktopScales +
         "</desktopScales></game>";
}

// Five named desktop scales, 1x to 4x with 1.5x, all enabled.
const std::string kAllScales = gameWithScales(
    R"(<scale name="1x" enabled="true"/><scale name="1.5x" enabled="true"/><scale name="2x" enabled="true"/>)"
    R"(<scale name="3x" enabled="true"/><scale name="4x" enabled="true"/>)");

// A root display object whose one-time set-up does nothing, so that only
// initScreen runs.
class BareUniversal : public app::Universal {
 public:
  // With init empty, the only changes to the display tree and the statics are those initScreen
  // makes.
  void init() override {}
};

// Stage -> display root -> Universal, with a screen of the given size.
struct Scene {
  // The platform stage size and the screen resolution are set apart; the screen is given 96 DPI
  // through the capabilities override, which the guard clears afterwards.
  Scene(int32_t stageW, int32_t stageH, int32_t screenW, int32_t screenH)
      : stage(std::make_shared<platform::Stage>()),
        root(std::make_shared<platform::Sprite>()),
        universal(std::make_shared<BareUniversal>()) {
    stage->setSize(stageW, stageH);
    stage->addChild(root);
    root->addChild(universal);
    platform::Capabilities::setOverride(platform::ScreenCapabilities{screenW, screenH, 96});
  }
  platform::StagePtr stage;
  platform::SpritePtr root;
  std::shared_ptr<BareUniversal> universal;
};

struct ScalingCase {
  const char* name;
  int32_t screenW, screenH;          // the screen's resolution
  // nullopt passes no argument; the window cases use it, and their traced screen size is then the
  // stage's, e.g. 1280 by 720 rather than the 1920 by 1080 screen.
  std::optional<bool> fullScreen;    // the argument
  int32_t stageW, stageH;            // the platform stage's current size
  void (*tables)();                  // changes to the project tables
  std::string game;                  // game.xml
  double scale;                      // Engine.SCALE
  const char* imageBase;             // Engine.IMG_BASE
  double scaleX, scaleY;             // the root's scale afterwards
  double x, y;                       // and its position
  double clipW, clipH;               // its clipping rectangle's size
  int32_t finalStageW, finalStageH;  // stageWidth, stageHeight afterwards
  // An empty list leaves the trace unchecked.
  std::vector<std::string> traces;   // the whole trace, in order
};

// Names the case in test output.
void PrintTo(const ScalingCase& c, std::ostream* os) { *os << c.name; }

// Table writers, run before the scene is built; each fit mode below first clears stretchToFit,
// which the tables hold as true, then sets its one flag.
void defaults() {}
void letterbox() {
  MyAssets::stretchToFit = false;
  MyAssets::scaleToFit1 = true;
}
void fill() {
  MyAssets::stretchToFit = false;
  MyAssets::scaleToFit2 = true;
}
void fullScreenFit() {
  MyAssets::stretchToFit = false;
  MyAssets::scaleToFit3 = true;
}
// With stretchToFit off and no fit flag set, the expected trace names the algorithm No Scaling
// (Integer Scaling).
void integerScaling() { MyAssets::stretchToFit = false; }
// Sizes of -1 mean no fixed stage; the NoFixedStage case then expects the stage from the screen at
// SCALE 3: 1920/3 = 640 by 1080/3 = 360.
void noFixedStage() {
  MyAssets::stretchToFit = false;
  MyAssets::stageWidth = -1;
  MyAssets::stageHeight = -1;
}
// With maxScale 2 the case expects root scale 3, a clip of 640 by 360 and a stage of 213 by 120,
// that is 1920/9 truncated and 1080/9.
void noFixedStageLowCap() {
  noFixedStage();
  MyAssets::maxScale = 2;
}
void portrait() { MyAssets::landscape = false; }

// Four unnamed enabled entries: the case using them still traces a theoretical scale of 4 but
// expects engine scale 3x.
const std::string kFourScales =
    gameWithScales(R"(<scale enabled="true"/><scale enabled="true"/><scale enabled="true"/><scale enabled="true"/>)");
// Only the first desktop scale is enabled, so even a 1920 by 1080 screen expects 1x and the 1x
// images.
const std::string kOnlyOneX = gameWithScales(R"(<scale enabled="true"/><scale enabled="false"/>)");

// The five lines every checked trace starts with; the stage lines read 480 and 270 because no case
// that checks its trace changes the stage size.
std::vector<std::string> head(int w, int h, const char* dpi = "96") {
  return {"Stage Width: 480", "Stage Height: 270", "Screen Width: " + std::to_string(w),
          "Screen Height: " + std::to_string(h), std::string("Screen DPI: ") + dpi};
}
// Joins head with a case's own lines to form an expected trace.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// In the stretch cases the clip is the stage times 4 times SCALE, and the Universal's scale maps
// that clip onto the screen. For 1366 by 768, SCALE 2 gives a clip of 480*4*2 = 3840 by 270*4*2 =
// 2160 and scales 4*1366/3840 = 1.4229 and 4*768/2160 = 1.4222, the values the trace prints. In
// Letterbox the 1920 by 1080 content on a 1920 by 1200 screen is centred at y (1200-1080)/2 = 60;
// FullScreenFit instead grows stageHeight to 1200/4 = 300.
const ScalingCase kCases[] = {
    {"FullScreen1920x1080", 1920, 1080, true, 160, 120, defaults, kAllScales, 4, "4x", 1, 1, 0, 0, 7680, 4320, 480, 270,
     head(1920, 1080) + std::vector<std::string>{"Theoretical Scale: 4", "Max Scale: 4", "Engine Scale: 4x",
                                                 "Algorithm: Stretch to Fit", "Scale X: 1", "Scale Y: 1"}},
    {"FullScreen1366x768", 1366, 768, true, 160, 120, defaults, kAllScales, 2, "2x", 4 * 1366.0 / 3840,
     4 * 768.0 / 2160, 0, 0, 3840, 2160, 480, 270,
     head(1366, 768) + std::vector<std::string>{"Theoretical Scale: 2", "Max Scale: 4", "Engine Scale: 2x",
                                                "Algorithm: Stretch to Fit", "Scale X: 1.42291666666667",
                                                "Scale Y: 1.42222222222222"}},
    {"WindowAtStageWidth", 1920, 1080, std::nullopt, 480, 270, defaults, kAllScales, 4, "4x", 4, 4, 0, 0, 7680, 4320,
     480, 270,
     head(480, 270) + std::vector<std::string>{"Max Scale: 4", "Engine Scale: 4x", "Scale X: 4", "Scale Y: 4"}},
    {"WindowOfAnotherWidthFitsLikeAScreen", 1920, 1080, std::nullopt, 1280, 720, defaults, kAllScales, 2, "2x",
     4 * 1280.0 / 3840, 4 * 720.0 / 2160, 0, 0, 3840, 2160, 480, 270,
     head(1280, 720) + std::vector<std::string>{"Theoretical Scale: 2", "Max Scale: 4", "Engine Scale: 2x",
                                                "Algorithm: Stretch to Fit", "Scale X: 1.33333333333333",
                                                "Scale Y: 1.33333333333333"}},
    {"MissingFourthScaleFallsToThree", 1920, 1080, true, 160, 120, defaults, kFourScales, 3, "3x", 4 * 1920.0 / 5760,
     4 * 1080.0 / 3240, 0, 0, 5760, 3240, 480, 270,
     head(1920, 1080) + std::vector<std::string>{"Theoretical Scale: 4", "Max Scale: 4", "Engine Scale: 3x",
                                                 "Algorithm: Stretch to Fit", "Scale X: 1.33333333333333",
                                                 "Scale Y: 1.33333333333333"}},
    {"SmallScreenIsOneX",
     700,
     400,
     true,
     160,
     120,
     defaults,
     kAllScales,
     1,
     "1x",
     4 * 700.0 / 1920,
     4 * 400.0 / 1080,
     0,
     0,
     1920,
     1080,
     480,
     270,
     {}},
    {"DisabledScalesFallToOneX",
     1920,
     1080,
     true,
     160,
     120,
     defaults,
     kOnlyOneX,
     1,
     "1x",
     4,
     4,
     0,
     0,
     1920,
     1080,
     480,
     270,
     {}},
    {"Letterbox", 1920, 1200, true, 160, 120, letterbox, kAllScales, 4, "4x", 1, 1, 0, 60, 1920, 1080, 480, 270,
     head(1920, 1200) + std::vector<std::string>{"Theoretical Scale: 4", "Max Scale: 4", "Engine Scale: 4x", "1920",
                                                 "1200", "true", "Algorithm: Scale to Fit (Letterbox)", "Scale X: 1",
                                                 "Scale Y: 1"}},
    {"Fill",
     1920,
     1200,
     true,
     160,
     120,
     fill,
     kAllScales,
     4,
     "4x",
     4 * 1200.0 / 4320,
     4 * 1200.0 / 4320,
     (1920 - 4 * 1200.0 / 4320 * 1920) * 0.5,
     0,
     1920,
     1080,
     480,
     270,
     {}},
    {"FullScreenFitGrowsTheStage",
     1920,
     1200,
     true,
     160,
     120,
     fullScreenFit,
     kAllScales,
     4,
     "4x",
     1,
     1,
     0,
     0,
     1920,
     1200,
     480,
     300,
     {}},
    {"IntegerScalingOfOne",
     1920,
     1200,
     true,
     160,
     120,
     integerScaling,
     kAllScales,
     4,
     "4x",
     1,
     1,
     0,
     60,
     1920,
     1080,
     480,
     270,
     {}},
    {"IntegerScalingOfTwo", 3840, 2160, true, 160, 120, integerScaling, kAllScales, 4, "4x", 2, 2, 0, 0, 1920, 1080,
     480, 270,
     head(3840, 2160) + std::vector<std::string>{"Theoretical Scale: 4", "Max Scale: 4", "Engine Scale: 4x", "3840",
                                                 "2160", "true", "Algorithm: No Scaling (Integer Scaling)",
                                                 "Scale X: 2", "Scale Y: 2"}},
    // No fixed stage: the base is 480 by 320, the stage takes the screen's size.
    {"NoFixedStage",
     1920,
     1080,
     true,
     160,
     120,
     noFixedStage,
     kAllScales,
     3,
     "3x",
     4,
     4,
     0,
     0,
     1920,
     1080,
     640,
     360,
     {}},
    {"NoFixedStageAboveTheCap",
     1920,
     1080,
     true,
     160,
     120,
     noFixedStageLowCap,
     kAllScales,
     3,
     "3x",
     3,
     3,
     0,
     0,
     640,
     360,
     213,
     120,
     {}},
    {"PortraitSwapsTheBase",
     1920,
     1080,
     true,
     160,
     120,
     portrait,
     kAllScales,
     2,
     "2x",
     4 * 1920.0 / 3840,
     4 * 1080.0 / 2160,
     0,
     0,
     3840,
     2160,
     480,
     270,
     {}},
};

// The guard restores what each case's table writer and initScreen change.
class ScreenScaling : public ::testing::TestWithParam<ScalingCase> {
 protected:
  app_tests::ProjectTablesGuard guard;
};

TEST_P(ScreenScaling, ChoosesScaleImageSetAndPlacement) {
  const ScalingCase& c = GetParam();
  // The table writer runs before the game and scene exist, so initScreen reads the changed
  // settings.
  c.tables();
  testing_support::MemoryGame game(c.game);
  Scene scene(c.stageW, c.stageH, c.screenW, c.screenH);
  // The root gets an offset and a scale first, so the checks below show initScreen putting it back
  // to x 0 and scale 1.
  scene.root->setX(5);
  scene.root->setScaleX(2);
  // Capture starts here, so the expected lists hold only what initScreen prints.
  testing_support::TraceCapture traces;

  scene.universal->initScreen(c.fullScreen);

  EXPECT_EQ(Engine::SCALE, c.scale);
  EXPECT_EQ(Engine::IMG_BASE, c.imageBase);
  // initScreen also records the stage it runs under in Engine::stage.
  EXPECT_EQ(Engine::stage, scene.stage);
  EXPECT_DOUBLE_EQ(scene.universal->scaleX(), c.scaleX);
  EXPECT_DOUBLE_EQ(scene.universal->scaleY(), c.scaleY);
  // Positions come from divisions such as the Fill centring, (1920 - 1.111*1920)/2, so they are
  // compared within 1e-9.
  EXPECT_NEAR(scene.universal->x(), c.x, 1e-9);
  EXPECT_NEAR(scene.universal->y(), c.y, 1e-9);
  ASSERT_TRUE(scene.universal->scrollRect().has_value());
  EXPECT_EQ(scene.universal->scrollRect()->x, 0);
  EXPECT_EQ(scene.universal->scrollRect()->y, 0);
  EXPECT_EQ(scene.universal->scrollRect()->width, c.clipW);
  EXPECT_EQ(scene.universal->scrollRect()->height, c.clipH);
  EXPECT_EQ(MyAssets::stageWidth, c.finalStageW);
  EXPECT_EQ(MyAssets::stageHeight, c.finalStageH);
  // The display root is put back to the origin at scale 1.
  EXPECT_EQ(scene.root->x(), 0);
  EXPECT_EQ(scene.root->scaleX(), 1);
  if (!c.traces.empty()) {
    EXPECT_EQ(traces.messages(), c.traces);
  }
}

// The case name becomes the test name, so a failure names the case, such as Letterbox.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenScaling, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ScreenScalingOnce : public ::testing::Test {
 protected:
  app_tests::ProjectTablesGuard guard;
};

// The letterbox centring is added to the current y, not set: the first call gives 60, and after
// only the scale is put back to 1 the second call adds another 60.
TEST_F(ScreenScalingOnce, SecondCallAddsTheCentringToThePositionLeftByTheFirst) {
  letterbox();
  testing_support::MemoryGame game(kAllScales);
  Scene scene(160, 120, 1920, 1200);
  testing_support::TraceCapture traces;
  scene.universal->initScreen(true);
  EXPECT_EQ(scene.universal->y(), 60);
  // As the full-screen toggle does: scale back to 1, then scale again.
  scene.universal->setScaleX(1);
  scene.universal->setScaleY(1);
  scene.universal->initScreen(true);
  EXPECT_EQ(scene.universal->y(), 120);
  EXPECT_EQ(scene.universal->x(), 0);
}

// The flags are never cleared between devices; each must still be false when its device comes, so
// no earlier screen size may set it. The guard clears them all at the end.
TEST_F(ScreenScalingOnce, DeviceClassFlagsFollowTheScreenSizeAndStaySet) {
  testing_support::MemoryGame game(kAllScales);
  struct Device {
    int32_t w, h;
    bool* flag;
  } devices[] = {{480, 320, &Engine::isStandardIOS},
                 {1136, 640, &Engine::isExtendedIOS},
                 {750, 1334, &Engine::isIPhone6},
                 {2208, 1242, &Engine::isIPhone6Plus},
                 {1024, 768, &Engine::isTabletIOS}};
  testing_support::TraceCapture traces;
  for (const auto& d : devices) {
    Scene scene(160, 120, d.w, d.h);
    EXPECT_FALSE(*d.flag);
    scene.universal->initScreen(true);
    EXPECT_TRUE(*d.flag) << d.w << "x" << d.h;
  }
  // A desktop screen sets none and clears none.
  Scene desktop(160, 120, 1920, 1080);
  desktop.universal->initScreen(true);
  EXPECT_TRUE(Engine::isTabletIOS);
}

// Each damaged game.xml must make initScreen throw an rt::Error whose value's text names the
// missing element or attribute; returning normally is a failure.
TEST_F(ScreenScalingOnce, ScaleFlagErrorsOfGameXmlLeaveInitScreen) {
  struct Bad {
    std::string game;
    std::string error;
  } cases[] = {
      {"<game><desktopScales/></game>", "game is missing element projectScales"},
      {"<game><projectScales/></game>", "game is missing element desktopScales"},
      {gameWithScales("<scale enabled=\"true\"/><scale/>"), "scale is missing attribute enabled"},
  };
  for (const auto& b : cases) {
    testing_support::MemoryGame game(b.game);
    Scene scene(160, 120, 1920, 1080);
    try {
      scene.universal->initScreen(true);
      ADD_FAILURE() << "no error for " << b.game;
    } catch (const rt::Error& e) {
      EXPECT_EQ(e.value().toString(), b.error);
    }
  }
}

TEST_F(ScreenScalingOnce, MissingGameFileIsAnError) {
  testing_support::MemoryGame game(kAllScales);
  // Erasing the file from the in-memory library leaves initScreen with no game.xml to read.
  game.lib->files.erase("assets/data/game.xml");
  Scene scene(160, 120, 1920, 1080);
  testing_support::TraceCapture traces;
  EXPECT_THROW(scene.universal->initScreen(true), rt::Error);
}

}  // namespace
