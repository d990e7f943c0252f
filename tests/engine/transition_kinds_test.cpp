// The circle, bubbles, blinds, rectangle, slide and pixelize transitions on the real
// renderer: what the screen shows when the transition starts, at half time and at its
// end, switching from a pure red room to a pure blue one on a 160 by 120 screen (the
// whole offscreen window) in green.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "engine/graphics/transitions/BlindsTransition.h"
#include "engine/graphics/transitions/BubblesTransition.h"
#include "engine/graphics/transitions/CircleTransition.h"
#include "engine/graphics/transitions/PixelizeTransition.h"
#include "engine/graphics/transitions/RectangleTransition.h"
#include "engine/graphics/transitions/SlideTransition.h"
#include "engine/models/Scene.h"
#include "platform/display/Shape.h"
#include "runtime/Random.h"
#include "support/OffscreenStage.h"

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using engine_testing::EngineHarness;
using engine_testing::Traces;
using namespace com::quentyl::graphics::transitions;

namespace {

constexpr int32_t kRedRoom = 9840, kBlueRoom = 9841;
constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;
constexpr int32_t kW = 160, kH = 120;

// The red room on the whole window; switches to the blue room.
class TransitionRun {
 public:
  TransitionRun() : h({kRedRoom, true, 0, kW, kH}) {
    rt::Random::seed(7);
    h.settle();
  }

  // Starts the switch and draws the frame in which the transitions started (for an
  // enter transition, the frame that also loads the blue room).
  void begin(const TransitionPtr& leave, const TransitionPtr& enter) {
    h.engine->switchScene(kBlueRoom, leave, enter);
    h.frameAfter(0);
  }
  // Frames 10 ms apart until `seconds` of clock time passed since the last one.
  void after(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) h.frameAfter(10);
  }
  uint32_t pixel(int32_t x, int32_t y) {
    h.render();
    return h.rgb(x, y);
  }
  // The share of the window's pixels of that colour.
  double share(uint32_t color) {
    h.render();
    int n = 0;
    for (int32_t y = 0; y < kH; ++y)
      for (int32_t x = 0; x < kW; ++x) n += testing_support::colorDistance(h.rgb(x, y), color) < 8;
    return static_cast<double>(n) / (kW * kH);
  }

  EngineHarness h;
};

struct Probe {
  int32_t x, y;
  uint32_t color;
};

void expectPixels(TransitionRun& run, const std::vector<Probe>& probes, const std::string& when) {
  for (auto& p : probes)
    EXPECT_LE(testing_support::colorDistance(run.pixel(p.x, p.y), p.color), 8)
        << when << " at (" << p.x << ", " << p.y << "): " << std::hex << run.pixel(p.x, p.y) << " not " << p.color;
}

struct Kind {
  const char* name;
  std::function<TransitionPtr()> leave, enter;
  std::vector<Probe> atStart, atHalf, atEnd;
};

}  // namespace

// Each transition of one second: the pixels it shows as it starts, at half time and at
// its end (for a leave transition just before the end, since the switch follows at
// once). The circle's radius is 100 (the half diagonal) at full size, the blinds' slots
// 16 wide, the rectangle centred.
TEST(TransitionKinds, EachKindShowsItsShapeAtStartHalfTimeAndEnd) {
  std::vector<Kind> kinds = {
      {"circle in",
       nullptr,
       [] { return Script::createCircleIn(1, kGreen); },
       {{80, 60, kGreen}, {2, 2, kGreen}},
       {{80, 60, kBlue}, {80, 60 + 45, kBlue}, {80, 60 + 55, kGreen}, {2, 2, kGreen}},
       {{80, 60, kBlue}, {1, 1, kBlue}}},
      {"circle out",
       [] { return Script::createCircleOut(1, kGreen); },
       nullptr,
       {{80, 60, kRed}, {1, 1, kRed}},
       {{80, 60, kRed}, {80, 60 + 45, kRed}, {80, 60 + 55, kGreen}, {2, 2, kGreen}},
       {{80, 60 + 8, kGreen}, {2, 2, kGreen}}},
      {"blinds in",
       nullptr,
       [] { return Script::createBlindsIn(1, kGreen); },
       {{1, 60, kGreen}, {15, 60, kGreen}, {150, 5, kGreen}},
       {{4, 60, kBlue}, {12, 60, kGreen}, {16 * 9 + 4, 60, kBlue}, {16 * 9 + 12, 60, kGreen}},
       {{12, 60, kBlue}, {150, 5, kBlue}}},
      {"blinds out",
       [] { return Script::createBlindsOut(1, kGreen); },
       nullptr,
       {{1, 60, kRed}, {12, 60, kRed}},
       {{4, 60, kGreen}, {12, 60, kRed}, {16 * 9 + 4, 60, kGreen}, {16 * 9 + 12, 60, kRed}},
       {{12, 60, kGreen}, {150, 5, kGreen}}},
      {"rectangle in",
       nullptr,
       [] { return Script::createRectangleIn(1, kGreen); },
       {{80, 60, kGreen}, {2, 2, kGreen}},
       {{80, 60, kBlue}, {42, 32, kBlue}, {37, 60, kGreen}, {80, 27, kGreen}},
       {{80, 60, kBlue}, {1, 1, kBlue}}},
      {"rectangle out",
       [] { return Script::createRectangleOut(1, kGreen); },
       nullptr,
       {{80, 60, kRed}, {1, 1, kRed}},
       {{80, 60, kRed}, {42, 32, kRed}, {37, 60, kGreen}, {80, 27, kGreen}},
       {{2, 2, kGreen}, {75, 60, kGreen}}},
      {"slide left",
       nullptr,
       [] { return Script::createSlideLeftTransition(1); },
       {{5, 60, kRed}, {155, 60, kRed}},
       {{5, 60, kBlue}, {75, 60, kBlue}, {85, 60, kRed}, {155, 60, kRed}},
       {{5, 60, kBlue}, {155, 60, kBlue}}},
      {"slide up",
       nullptr,
       [] { return Script::createSlideUpTransition(1); },
       {{80, 5, kRed}, {80, 115, kRed}},
       {{80, 5, kBlue}, {80, 55, kBlue}, {80, 65, kRed}, {80, 115, kRed}},
       {{80, 5, kBlue}, {80, 115, kBlue}}},
  };
  for (auto& k : kinds) {
    SCOPED_TRACE(k.name);
    TransitionRun run;
    TransitionPtr leave = k.leave ? k.leave() : nullptr;
    TransitionPtr enter = k.enter ? k.enter() : nullptr;
    run.begin(leave, enter);
    expectPixels(run, k.atStart, "at start");
    run.after(0.5);
    expectPixels(run, k.atHalf, "at half time");
    run.after(leave ? 0.45 : 0.5);
    expectPixels(run, k.atEnd, "at the end");
    run.h.settle();
    EXPECT_EQ(run.h.engine->scene->ID, kBlueRoom);
    EXPECT_EQ(run.h.engine->transitionLayer->numChildren(), 0);
    EXPECT_LE(testing_support::colorDistance(run.pixel(80, 60), kBlue), 8);
  }
}

TEST(TransitionKinds, BubblesGrowFromNothingToCoverTheScreen) {
  {
    TransitionRun run;
    run.begin(Script::createBubblesOut(1, kGreen), nullptr);
    EXPECT_GT(run.share(kRed), 0.99);
    run.after(0.5);
    double half = run.share(kGreen);
    EXPECT_GT(half, 0.2);
    EXPECT_LT(half, 0.95);
    EXPECT_NEAR(run.share(kRed), 1 - half, 0.01);
    run.after(0.45);
    EXPECT_GT(run.share(kGreen), 0.99);
  }
  {
    TransitionRun run;
    run.begin(nullptr, Script::createBubblesIn(1, kGreen));
    EXPECT_GT(run.share(kGreen), 0.99);
    run.after(0.5);
    double half = run.share(kBlue);
    EXPECT_GT(half, 0.2);
    EXPECT_LT(half, 0.95);
    run.after(0.5);
    EXPECT_GT(run.share(kBlue), 0.99);
  }
}

// A white 3 by 3 square at (10, 10) of the red room, pixelized from size 1 to 8.
TEST(TransitionKinds, PixelizeDrawsBlocksOfTheColourAtTheirCentre) {
  TransitionRun run;
  auto square = std::make_shared<platform::Shape>();
  square->graphics().beginFill(0xFFFFFF);
  square->graphics().drawRect(10, 10, 3, 3);
  square->graphics().endFill();
  run.h.engine->master->addChild(square);
  auto pixelize = std::dynamic_pointer_cast<PixelizeTransition>(Script::createPixelizeOut(1, 8));
  run.begin(pixelize, nullptr);
  // Size 1 draws nothing: the scene itself.
  expectPixels(run, {{11, 11, 0xFFFFFF}, {8, 8, kRed}, {14, 14, kRed}}, "at start");
  run.after(0.5);
  // Size 4: the block 8..12 reads (10, 10) and is white, the block 12..16 reads red.
  EXPECT_EQ(pixelize->pixelSize, 4);
  EXPECT_EQ(pixelize->c, 40);
  EXPECT_EQ(pixelize->halfSize, 2);
  expectPixels(run, {{8, 8, 0xFFFFFF}, {11, 11, 0xFFFFFF}, {12, 12, kRed}, {7, 7, kRed}}, "at half time");
  run.after(0.45);
  // Size 7: 23 columns overhanging by 1 (half a pixel each side); the block from 6.5
  // reads (9, 9), red; the one from 13.5 reads (16, 16), red too.
  EXPECT_EQ(pixelize->pixelSize, 7);
  EXPECT_EQ(pixelize->c, 23);
  EXPECT_EQ(pixelize->xOverflow, 1);
  expectPixels(run, {{11, 11, kRed}, {3, 3, kRed}}, "near the end");
}

TEST(TransitionKinds, GridsOnAFullHdScreen) {
  EngineHarness h;
  Engine::SCALE = 4;
  auto started = std::make_shared<BubblesTransition>(Transition::OUT, 1);
  auto& bubbles = *started;
  rt::Random::seed(3);
  bubbles.start();
  ASSERT_EQ(bubbles.bubblePositions->length(), 40);  // 5 rows of 8 columns
  EXPECT_EQ(bubbles.endRadius, 306);
  for (int32_t i = 0; i < 40; ++i) {
    auto p = bubbles.bubblePositions->get(i).as<platform::Point>();
    double cornerX = 96 + (i % 8) * 216.0, cornerY = (i / 8) * 216.0;
    EXPECT_GE(p->x, cornerX);
    EXPECT_LE(p->x, cornerX + 216);
    EXPECT_GE(p->y, cornerY);
    EXPECT_LE(p->y, cornerY + 216);
  }
  bubbles.cleanup();

  CircleTransition circle(Transition::IN, 1);
  EXPECT_EQ(circle.endRadius, 1102);
  BlindsTransition blinds(Transition::IN, 1);
  EXPECT_DOUBLE_EQ(blinds.beginBlindWidth, 192);
  RectangleTransition rect(Transition::OUT, 1);
  EXPECT_EQ(rect.beginWidth, 1920);
  EXPECT_EQ(rect.beginHeight, 1080);
  SlideTransition slide(nullptr, nullptr, 1, SlideTransition::SLIDE_LEFT);
  EXPECT_DOUBLE_EQ(slide.newSceneMatrix->tx, -1920);
  EXPECT_DOUBLE_EQ(slide.tx, 1920);
  Engine::SCALE = 1;
}

TEST(TransitionKinds, AnUnknownDirectionIsTracedAndCompleteAtOnce) {
  EngineHarness h;
  Traces traces;
  EXPECT_TRUE(BlindsTransition("up", 1).isComplete());
  EXPECT_TRUE(RectangleTransition("up", 1).isComplete());
  auto slide = Script::createSlideTransition(1, "sideways");
  EXPECT_TRUE(slide->isComplete());
  EXPECT_TRUE(slide->direction.isNull());
  EXPECT_EQ(traces.count("Invalid transition direction: up"), 2);
  EXPECT_EQ(traces.count("Invalid slide direction: sideways"), 1);
  // The circle takes any direction and keeps its radius at 0.
  CircleTransition circle("through", 1);
  EXPECT_FALSE(circle.isComplete());
  EXPECT_EQ(circle.beginRadius, 0);
  EXPECT_EQ(circle.endRadius, 0);
}

// Transitions that have nothing to show end at once, so the switch happens at the next
// frame and a later switch is not refused.
TEST(TransitionKinds, TransitionsWithNothingToShowNeverHoldTheSwitch) {
  std::vector<std::function<TransitionPtr()>> empty = {
      [] { return std::make_shared<BubblesTransition>(Transition::OUT, 1, 1); },  // no row of bubbles
      [] { return Script::createPixelizeOut(1, 0); },
      [] { return Script::createPixelizeIn(1, 0); },
      [] { return Script::createFadeOut(-1); },
      [] { return Script::createCircleOut(-0.5); },
  };
  for (size_t i = 0; i < empty.size(); ++i) {
    SCOPED_TRACE(i);
    TransitionRun run;
    auto t = empty[i]();
    run.begin(t, nullptr);
    run.h.frameAfter(10);
    EXPECT_EQ(run.h.engine->scene->ID, kBlueRoom);
    EXPECT_FALSE(run.h.engine->isTransitioning());
    run.h.engine->switchScene(kRedRoom, empty[i](), empty[i]());
    run.h.frames(2, 10);
    EXPECT_EQ(run.h.engine->scene->ID, kRedRoom);
    run.h.frames(2, 10);
    EXPECT_FALSE(run.h.engine->isTransitioning());
    EXPECT_EQ(run.h.engine->transitionLayer->numChildren(), 0);
  }
}

TEST(TransitionKinds, ASwitchAskedForDuringATransitionIsIgnored) {
  TransitionRun run;
  run.begin(nullptr, Script::createCircleIn(0.5, kGreen));
  run.after(0.2);
  ASSERT_TRUE(run.h.engine->isTransitioning());
  run.h.engine->switchScene(kRedRoom, nullptr, nullptr);
  run.h.settle();
  run.h.frames(3, 10);
  EXPECT_EQ(run.h.engine->scene->ID, kBlueRoom);
}

TEST(TransitionKinds, StaticsBuildEachKindWithItsDefaults) {
  EngineHarness h;
  auto call = [](const char* name, std::vector<rt::Value> args) {
    return Script::staticClass().staticMethod(name)->invoke(rt::Args(args)).as<Transition>();
  };
  auto in =
      std::dynamic_pointer_cast<PixelizeTransition>(call("createPixelizeIn", std::vector<rt::Value>{rt::Value(1.0)}));
  ASSERT_TRUE(in);
  EXPECT_EQ(in->beginPixelSize, 15);
  EXPECT_EQ(in->endPixelSize, 1);
  auto out = std::dynamic_pointer_cast<PixelizeTransition>(
      call("createPixelizeOut", std::vector<rt::Value>{rt::Value(1.0), rt::Value(4)}));
  EXPECT_EQ(out->beginPixelSize, 1);
  EXPECT_EQ(out->endPixelSize, 4);
  auto bubbles = std::dynamic_pointer_cast<BubblesTransition>(
      call("createBubblesIn", std::vector<rt::Value>{rt::Value(2.0), rt::Value()}));
  EXPECT_EQ(bubbles->numBubbles, 50);
  EXPECT_EQ(static_cast<uint32_t>(bubbles->color), 0xFF000000u);
  EXPECT_EQ(bubbles->direction.toString(), "in");
  auto blinds = std::dynamic_pointer_cast<BlindsTransition>(
      call("createBlindsOut", std::vector<rt::Value>{rt::Value(2.0), rt::Value(0xFF0000)}));
  EXPECT_EQ(blinds->numBlinds, 10);
  EXPECT_EQ(blinds->color, 0xFF0000);
  EXPECT_EQ(blinds->direction.toString(), "out");
  auto slide = std::dynamic_pointer_cast<SlideTransition>(
      call("createSlideDownTransition", std::vector<rt::Value>{rt::Value(1.0)}));
  EXPECT_EQ(slide->sceneSpr, h.engine->master);
  EXPECT_EQ(slide->sceneCol, h.engine->colorLayer);
  EXPECT_DOUBLE_EQ(slide->ty, -270);
  auto none = call("createCircleIn", std::vector<rt::Value>{rt::Value()});
  EXPECT_TRUE(none->isComplete());  // no duration: no transition
  EXPECT_TRUE(std::dynamic_pointer_cast<CircleTransition>(none));
}
