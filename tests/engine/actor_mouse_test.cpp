// The mouse over an actor: the state its mouse-over listeners get in every step from
// real mouse events, and the hit test (scale, rotation, layer scroll, edges).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "EngineInApp.h"
#include "engine/Input.h"
#include "engine/behavior/SceneScript.h"
#include "engine/models/Actor.h"
#include "engine/models/scene/layers/RegularLayer.h"

using com::quentyl::Engine;
using com::quentyl::Input;
using com::quentyl::behavior::SceneScript;
using com::quentyl::models::Actor;
using engine_testing::EngineHarness;
using engine_testing::EngineInApp;
using platform::MouseButton;
using platform::SyntheticInput;

namespace {

using ActorPtr = std::shared_ptr<Actor>;

// A 16 pixel square actor without a body, its box at (40, 40) to (56, 56).
ActorPtr squareAt40(Engine& e) {
  engine_testing::TypeSpec spec;
  auto a = e.createActorOfType(engine_testing::addFixtureType(spec), 0, 0, 3);
  a->resetReal(48, 48);
  return a;
}

class ActorMouseStates : public EngineInApp {
 protected:
  void SetUp() override {
    EngineInApp::SetUp();
    actor = squareAt40(engine());
    script->addMouseOverActorListener(actor, rt::fn([this](int32_t state) { states.push_back(state); }));
  }
  // Moves the pointer; the step that follows samples it at its end, so the step after
  // that is the first to see the new position.
  void pointTo(int x, int y) {
    SyntheticInput::mouseMove(x, y);
    step();
    states.clear();
  }
  void press(bool down) { SyntheticInput::mouseButton(MouseButton::Left, down, lastX, lastY); }

  std::shared_ptr<SceneScript> script = std::make_shared<SceneScript>();
  ActorPtr actor;
  std::vector<int32_t> states;
  int lastX = 45, lastY = 45;
};

}  // namespace

// Enter, over, press, hold, release, over, leave, away: one state per step, for an
// opaque actor and for one whose alpha is 0. A move is seen one step late (the
// pointer is sampled after each step); a press or release in the next step.
TEST_F(ActorMouseStates, AClickOverAnActorStepByStep) {
  for (double alpha : {1.0, 0.0}) {
    SCOPED_TRACE(alpha);
    actor->setAlpha(alpha);
    pointTo(10, 10);
    SyntheticInput::mouseMove(45, 45);
    step();
    step();
    step();
    press(true);
    step();
    step();
    press(false);
    step();
    step();
    SyntheticInput::mouseMove(100, 100);
    step();
    step();
    step();
    EXPECT_EQ(states, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 2, 2, -1, 0}));
  }
}

// A press and a release between two steps (a touchpad's tap): the actor sees the press
// (3) in the next step and the release (5) in the one after, then plain over again.
TEST_F(ActorMouseStates, AClickWithinOneStepIsAPressThenARelease) {
  pointTo(45, 45);
  step();
  press(true);
  press(false);
  step();
  step();
  step();
  EXPECT_EQ(states, (std::vector<int32_t>{1, 3, 5, 2}));
}

// A step that sees a press and a release together gives the release (5, never 3).
TEST_F(ActorMouseStates, AStepSeeingPressAndReleaseGivesTheRelease) {
  pointTo(45, 45);
  step();
  Input::mouseDown = false;
  Input::mouseUp = Input::mousePressed = Input::mouseReleased = true;
  step();
  step();
  EXPECT_EQ(states, (std::vector<int32_t>{1, 5, 2}));
}

// The pointer arrives in the step the button goes down: 1, then held (4); the press
// is never reported as 3.
TEST_F(ActorMouseStates, ArrivingWithTheButtonGoingDown) {
  pointTo(10, 10);
  SyntheticInput::mouseMove(45, 45);
  step();  // samples the new position
  press(true);
  step();
  step();
  EXPECT_EQ(states, (std::vector<int32_t>{0, 1, 4}));
}

// Holding the button: moving off gives -1 then 0, coming back gives 1 then 4.
TEST_F(ActorMouseStates, HoldingTheButtonOffAndBackOn) {
  pointTo(45, 45);
  press(true);
  step();
  step();
  SyntheticInput::mouseMove(100, 100);
  step();
  step();
  step();
  SyntheticInput::mouseMove(45, 45);
  step();
  step();
  step();
  EXPECT_EQ(states, (std::vector<int32_t>{1, 4, 4, -1, 0, 0, 1, 4}));
}

// Without listeners the state stands still; a listener added later starts from it.
TEST_F(ActorMouseStates, TheStateMovesOnlyWhileSomeoneListens) {
  pointTo(45, 45);
  step();
  actor->mouseOverListeners->clear();
  SyntheticInput::mouseMove(100, 100);
  steps(3);
  EXPECT_EQ(actor->mouseState, 1);
  script->addMouseOverActorListener(actor, rt::fn([this](int32_t state) { states.push_back(state); }));
  step();
  EXPECT_EQ(states, (std::vector<int32_t>{1, -1}));
}

namespace {

class ActorHitTest : public ::testing::Test {
 protected:
  // A w by h actor centred at (x, y).
  ActorPtr make(int32_t w, int32_t hgt, double x, double y) {
    engine_testing::TypeSpec spec;
    spec.typeID = 9950 + static_cast<int32_t>(made_.size());
    spec.spriteID = 9970 + static_cast<int32_t>(made_.size());
    spec.animations[0].frameWidth = w;
    spec.animations[0].frameHeight = hgt;
    spec.animations[0].originX = w / 2.0;
    spec.animations[0].originY = hgt / 2.0;
    auto a = h.engine->createActorOfType(engine_testing::addFixtureType(spec), 0, 0, 3);
    a->resetReal(x, y);
    a->updateDrawingMatrix();
    made_.push_back(a);
    return a;
  }
  static bool over(Actor& a, double x, double y) {
    Input::mouseX = x;
    Input::mouseY = y;
    return a.isMouseOver();
  }
  EngineHarness h{{9861, false, 1}};
  std::vector<ActorPtr> made_;
};

}  // namespace

// Left and top edges are inside, right and bottom edges outside.
TEST_F(ActorHitTest, TheBoxIncludesItsLeftAndTopEdgesOnly) {
  auto a = make(32, 16, 116, 108);  // box (100, 100) to (132, 116)
  EXPECT_TRUE(over(*a, 100, 100));
  EXPECT_TRUE(over(*a, 131.9, 115.9));
  EXPECT_FALSE(over(*a, 132, 110));
  EXPECT_FALSE(over(*a, 110, 116));
  EXPECT_FALSE(over(*a, 99.9, 110));
}

// Scaled by 2, a 32 pixel wide frame at colX 100 is hit from 16 pixels left of colX to
// 48 pixels right of it.
TEST_F(ActorHitTest, AScaledActorIsHitWhereItsScaledImageLies) {
  auto a = make(32, 32, 116, 116);
  a->growTo(2, 1, 0);
  a->updateDrawingMatrix();
  ASSERT_DOUBLE_EQ(a->scaleX(), 2);
  EXPECT_TRUE(over(*a, 84, 110));
  EXPECT_FALSE(over(*a, 83.9, 110));
  EXPECT_TRUE(over(*a, 147.9, 110));
  EXPECT_FALSE(over(*a, 148, 110));
}

// A 32 by 8 actor turned by 90 degrees about its centre (100, 100) stands upright: it
// is hit above its centre, not beside it.
TEST_F(ActorHitTest, ATurnedActorIsHitWhereItsTurnedImageLies) {
  auto a = make(32, 8, 100, 100);
  EXPECT_TRUE(over(*a, 90, 100));
  EXPECT_FALSE(over(*a, 100, 90));
  a->setAngle(90, false);
  a->updateDrawingMatrix();
  ASSERT_NEAR(a->rotation(), 90, 1e-9);
  EXPECT_TRUE(over(*a, 100, 90));
  EXPECT_FALSE(over(*a, 90, 100));
}

// With the view 200 pixels into the scene, a layer that scrolls with the camera takes
// the pointer in the scene; a layer with scroll factor 0 takes it on the screen.
TEST_F(ActorHitTest, TheLayersScrollDecidesWhereThePointerIs) {
  auto a = make(16, 16, 248, 48);  // box x 240 to 256
  auto layer = h.engine->layers->get(3).as<com::quentyl::models::scene::layers::RegularLayer>();
  ASSERT_TRUE(layer);
  Engine::cameraX = -200;
  layer->scrollFactorX = 1;
  EXPECT_TRUE(over(*a, 45, 45));
  EXPECT_FALSE(over(*a, 245, 45));
  layer->scrollFactorX = 0;
  EXPECT_FALSE(over(*a, 45, 45));
  EXPECT_TRUE(over(*a, 245, 45));
  Engine::cameraX = 0;
}

// An actor on no layer of the scene is under no pointer; the direct queries add the
// button state (and hovering needs a release since the start of the run).
TEST_F(ActorHitTest, DirectQueries) {
  auto a = make(16, 16, 48, 48);
  EXPECT_TRUE(over(*a, 45, 45));
  EXPECT_FALSE(a->isMouseHover());  // no release yet in this run
  Input::mouseUp = true;
  EXPECT_TRUE(a->isMouseHover());
  Input::mouseDown = true;
  Input::mousePressed = true;
  EXPECT_TRUE(a->isMouseDown());
  EXPECT_TRUE(a->isMousePressed());
  EXPECT_FALSE(a->isMouseReleased());
  a->layerID = 77;
  EXPECT_FALSE(over(*a, 45, 45));
  EXPECT_FALSE(a->isMouseDown());
}
