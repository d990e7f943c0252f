// The on-screen joystick driven through the stage's mouse and touch events: placing,
// pressing only where it is, the knob within the ring, directions, release, the
// show-where-pressed kind and removal.

#include <gtest/gtest.h>

#include <cmath>

#include "EngineHarness.h"
#include "engine/models/Joystick.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/system/Multitouch.h"

using com::quentyl::Engine;
using com::quentyl::models::Joystick;
using engine_testing::EngineHarness;

namespace {

// A running engine at drawing scale 4 with no joystick yet.
class JoystickRun {
 public:
  explicit JoystickRun(bool touch = false) {
    platform::Multitouch::setOverride(touch);
    Joystick::initialized = false;
    Joystick::joystickMap = nullptr;
    Engine::SCALE = 4;
  }
  ~JoystickRun() {
    if (Joystick::joystickMap)
      for (int32_t id : Joystick::joystickMap->keys()) Joystick::removeJoystick(id);
    Joystick::initialized = false;
    Joystick::joystickMap = nullptr;
    Engine::SCALE = 1;
    platform::Multitouch::setOverride(std::nullopt);
  }
  void mouse(const char* type, double x, double y) { h.stage->dispatchEvent(platform::MouseEvent::make(type, x, y)); }
  void touch(const char* type, int32_t id, double x, double y) {
    h.stage->dispatchEvent(std::make_shared<platform::TouchEvent>(type, id, x, y));
  }

  EngineHarness h;
};

}  // namespace

TEST(Joystick, IsPlacedWithItsImagesOnTheRoot) {
  JoystickRun run;
  Joystick::addJoystick(1, 60, 200);
  auto j = Joystick::get(1);
  ASSERT_TRUE(j);
  EXPECT_DOUBLE_EQ(j->center->x, 240);
  EXPECT_DOUBLE_EQ(j->center->y, 800);
  ASSERT_TRUE(j->outerImage && j->innerImage);
  // The @4x images: a ring of 192 and a knob of 96 pixels.
  EXPECT_DOUBLE_EQ(j->outerImage->width(), 192);
  EXPECT_DOUBLE_EQ(j->outerRadius, 96);
  EXPECT_DOUBLE_EQ(j->innerRadius, 48);
  EXPECT_DOUBLE_EQ(j->outerImage->x(), 240 - 96);
  EXPECT_EQ(j->outerImage->parent(), run.h.engine->root.get());
  EXPECT_DOUBLE_EQ(Joystick::getJoystickRadius(1), 12);         // the inner radius, in scene pixels
  EXPECT_DOUBLE_EQ(Joystick::getJoystickRadius(1, false), 24);  // the outer
  EXPECT_DOUBLE_EQ(Joystick::getJoystickCenter(1), 60);
  EXPECT_DOUBLE_EQ(Joystick::getJoystickCenter(1, false), 200);
  EXPECT_DOUBLE_EQ(Joystick::getTouchRegionPropertyForRJ(1, 1), 0);
}

// The pointer's offset from the centre gives the direction: right 360, below 90, left
// 180, above 270; beyond the knob's reach the distance stays 1.
TEST(Joystick, ReportsDistanceAndDirectionWhileHeld) {
  JoystickRun run;
  Joystick::addJoystick(1, 60, 200);
  auto j = Joystick::get(1);
  run.mouse(platform::MouseEvent::MOUSE_DOWN, 240 + 24, 800);
  EXPECT_TRUE(Joystick::isJoystickPressed(1));
  EXPECT_NEAR(Joystick::getJoystickDisDir(1), 0.5, 1e-9);
  EXPECT_NEAR(Joystick::getJoystickDisDir(1, false), 360, 1e-8);
  const struct { double dx, dy, direction; } moves[] = {{0, 24, 90}, {-24, 0, 180}, {0, -24, 270}, {24, 0, 360}};
  for (auto& m : moves) {
    run.mouse(platform::MouseEvent::MOUSE_MOVE, 240 + m.dx, 800 + m.dy);
    EXPECT_NEAR(Joystick::getJoystickDisDir(1, false), m.direction, 1e-8) << m.dx << "," << m.dy;
  }
  // Far beyond the ring: the knob's centre stays on the circle of radius 48.
  run.mouse(platform::MouseEvent::MOUSE_MOVE, 240 + 500, 800);
  EXPECT_DOUBLE_EQ(Joystick::getJoystickDisDir(1), 1);
  EXPECT_NEAR(j->innerImage->x() + 48, 240 + 48, 1e-9);
  EXPECT_NEAR(j->innerImage->y() + 48, 800, 1e-9);

  Joystick::setDefaultDirection(1, 45);
  run.mouse(platform::MouseEvent::MOUSE_UP, 0, 0);
  EXPECT_FALSE(Joystick::isJoystickPressed(1));
  EXPECT_DOUBLE_EQ(Joystick::getJoystickDisDir(1), 0);
  EXPECT_DOUBLE_EQ(Joystick::getJoystickDisDir(1, false), 45);
  EXPECT_NEAR(j->innerImage->x(), 240 - 48, 1e-9);  // the knob back in the middle
}

// Only a press that hits the joystick presses it: the pressed look and state stay off
// for a press elsewhere, and its moves and release are not followed.
TEST(Joystick, APressElsewhereLeavesItAlone) {
  JoystickRun run;
  Joystick::addJoystick(1, 60, 200);
  Joystick::setJoystickAlpha(1, true, 0.3);         // released look
  Joystick::setJoystickAlpha(1, true, 0.9, false);  // pressed look
  auto j = Joystick::get(1);
  EXPECT_DOUBLE_EQ(j->outerImage->alpha(), 0.3);
  run.mouse(platform::MouseEvent::MOUSE_DOWN, 240 + 97, 800);  // just outside the ring
  EXPECT_FALSE(Joystick::isJoystickPressed(1));
  EXPECT_DOUBLE_EQ(j->outerImage->alpha(), 0.3);
  EXPECT_EQ(j->joystickTouchID, -1);
  run.mouse(platform::MouseEvent::MOUSE_MOVE, 240, 800);
  EXPECT_DOUBLE_EQ(Joystick::getJoystickDisDir(1), 0);
  run.mouse(platform::MouseEvent::MOUSE_DOWN, 240 + 96, 800);  // on the ring's edge
  EXPECT_TRUE(Joystick::isJoystickPressed(1));
  EXPECT_DOUBLE_EQ(j->outerImage->alpha(), 0.9);
}

TEST(Joystick, ASecondTouchChangesNothing) {
  JoystickRun run(true);
  Joystick::addJoystick(1, 60, 200);
  run.touch(platform::TouchEvent::TOUCH_BEGIN, 7, 240 + 24, 800);
  run.touch(platform::TouchEvent::TOUCH_BEGIN, 8, 240, 800 + 24);
  run.touch(platform::TouchEvent::TOUCH_MOVE, 8, 240 - 24, 800);
  EXPECT_NEAR(Joystick::getJoystickDisDir(1, false), 360, 1e-8);
  run.touch(platform::TouchEvent::TOUCH_END, 8, 0, 0);
  EXPECT_TRUE(Joystick::isJoystickPressed(1));
  run.touch(platform::TouchEvent::TOUCH_END, 7, 0, 0);
  EXPECT_FALSE(Joystick::isJoystickPressed(1));
}

TEST(Joystick, AShowWherePressedJoystickMovesToThePress) {
  JoystickRun run;
  Joystick::addJoystick(2, 60, 200, Joystick::showWherePressed, 0, 100, 240, 170, true);
  auto j = Joystick::get(2);
  EXPECT_FALSE(j->outerImage->visible());
  EXPECT_DOUBLE_EQ(Joystick::getTouchRegionPropertyForRJ(2, 2), 400);  // root coordinates
  EXPECT_DOUBLE_EQ(Joystick::getTouchRegionPropertyForRJ(2, 3), 240);
  EXPECT_DOUBLE_EQ(Joystick::getTouchRegionPropertyForRJ(2, 4), 170);
  run.mouse(platform::MouseEvent::MOUSE_DOWN, 500, 300);  // above the region
  EXPECT_FALSE(Joystick::isJoystickPressed(2));
  run.mouse(platform::MouseEvent::MOUSE_DOWN, 500, 600);
  EXPECT_TRUE(Joystick::isJoystickPressed(2));
  EXPECT_TRUE(j->outerImage->visible());
  EXPECT_DOUBLE_EQ(Joystick::getJoystickCenter(2), 125);
  EXPECT_DOUBLE_EQ(Joystick::getJoystickCenter(2, false), 150);
  run.mouse(platform::MouseEvent::MOUSE_UP, 500, 600);
  EXPECT_FALSE(j->outerImage->visible());
}

TEST(Joystick, RemovedAndUnknownJoysticksAnswerNothing) {
  JoystickRun run;
  EXPECT_FALSE(Joystick::isJoystickPressed(3));  // before any joystick exists
  EXPECT_DOUBLE_EQ(Joystick::getJoystickDisDir(3), 0);
  Joystick::setJoystickCenter(3, 1, 1);
  Joystick::addJoystick(3, 60, 200);
  auto j = Joystick::get(3);
  int children = run.h.engine->root->numChildren();
  Joystick::addJoystick(3, 10, 10);  // replaces the first
  EXPECT_EQ(run.h.engine->root->numChildren(), children);
  Joystick::removeJoystick(3);
  EXPECT_EQ(run.h.engine->root->numChildren(), children - 2);
  EXPECT_FALSE(Joystick::get(3));
  run.mouse(platform::MouseEvent::MOUSE_DOWN, 240, 800);
  EXPECT_FALSE(j->isPressed);  // the removed joystick no longer follows the pointer
}
