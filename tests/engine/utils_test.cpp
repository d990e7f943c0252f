/*
 * Tests the static helpers of Utils: number and geometry math, colour packing and blending, list
 * and map searches, and moving an object through its x and y fields. They also cover the camera,
 * stopwatch and sound statics and two display-tree walks. Many checks go through callByName, which
 * looks up the static method on Utils' ClassInfo, so parameters left out take their defaults.
 * Tests that change shared statics (clock mode, volume, pan, camera) set them back before they
 * end.
 */
#include "engine/utils/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Clock.h"
#include "runtime/ClassInfo.h"
#include "runtime/Function.h"

using com::quentyl::utils::Utils;
using namespace rt;

namespace {
// Turns the items into ints so a list can be compared with a plain vector.
std::vector<int32_t> ints(const ListPtr& l) {
  std::vector<int32_t> out;
  for (auto& v : l->items) out.push_back(v.intValue());
  return out;
}

const ClassInfo& utilsClass() { return Utils::staticClass(); }

// Throws when the static is missing, so a misspelt name fails the test instead of dereferencing
// null.
Value callByName(const char* name, std::initializer_list<Value> args) {
  std::vector<Value> a(args);
  const StaticMethodInfo* m = utilsClass().staticMethod(name);
  if (!m) throw std::runtime_error(std::string("no static ") + name);
  return m->invoke(Args(a.data(), a.size()));
}
}  // namespace

// The values each static holds before any test writes it.
TEST(Utils, StaticsAtStartReadByName) {
  auto get = [](const char* name) { return utilsClass().staticField(name)->get(); };
  EXPECT_EQ(get("INTEGER_MAX").intValue(), 100000000);
  EXPECT_EQ(get("NUMBER_MAX_VALUE").floatValue(), 1.79769313486231e+308);
  EXPECT_EQ(get("blackColor").intValue(), static_cast<int32_t>(0xFF000000u));
  EXPECT_EQ(get("DEG").floatValue(), 57.29577951308402);
  EXPECT_EQ(get("RAD").floatValue(), 0.01745329251994278);
  EXPECT_EQ(get("rate").floatValue(), 1.0);
  EXPECT_TRUE(get("bounds").isNull());
  EXPECT_TRUE(get("stage").isNull());
  EXPECT_EQ(get("_soundTransform").object()->getField("volume").floatValue(), 1.0);
  EXPECT_TRUE(get("_bitmap").stringMap()->empty());
  EXPECT_EQ(get("point").object()->className(), "platform.geom.Point");
  EXPECT_EQ(get("matrix").object()->getField("a").floatValue(), 1.0);
  // Only the presence of these fields is checked, not their values.
  for (const char* name :
       {"width", "height", "elapsed", "time", "_time", "_updateTime", "_renderTime", "_gameTime", "_flashTime", "_seed",
        "_getSeed", "_pan", "pan", "zero", "point2", "rect", "camera", "_volume", "volume"})
    EXPECT_NE(utilsClass().staticField(name), nullptr) << name;
}

// approach moves the first value towards the second by at most the third, without overshooting: 1
// towards 3 by 1 gives 2, and 5 towards 3 by 4 stops at 3. clamp takes its bounds in either order.
// scale maps linearly, so 5 in 0..10 onto 100..200 gives 150, and an empty source range divides by
// zero. scaleClamp limits the result to the target range even when that range is reversed.
TEST(Utils, NumberHelpers) {
  EXPECT_EQ(Utils::sign(-0.1), -1);
  EXPECT_EQ(Utils::sign(2), 1);
  EXPECT_EQ(Utils::sign(0), 0);
  EXPECT_EQ(Utils::sign(std::nan("")), 0);
  EXPECT_EQ(Utils::approach(5, 3, 4), 3);
  EXPECT_EQ(Utils::approach(1, 3, 1), 2);
  EXPECT_EQ(Utils::approach(3, 3, 1), 3);
  EXPECT_EQ(Utils::clamp(5, 10, 0), 5);
  EXPECT_EQ(Utils::clamp(-1, 10, 0), 0);
  EXPECT_EQ(Utils::clamp(11, 0, 10), 10);
  EXPECT_EQ(Utils::clamp(11, 10, 0), 10);
  EXPECT_EQ(Utils::scale(5, 0, 10, 100, 200), 150);
  EXPECT_EQ(Utils::scaleClamp(20, 0, 10, 200, 100), 100);
  EXPECT_EQ(Utils::scaleClamp(-5, 0, 10, 200, 100), 200);
  EXPECT_TRUE(std::isinf(Utils::scale(1, 2, 2, 0, 1)));
  EXPECT_EQ(Utils::distance(3, 4), 5);
  EXPECT_EQ(Utils::distanceSquared(1, 1, 4, 5), 25);
}

// Parameters left out take defaults. lerp and colorLerp without t return the target, frames
// without a skip steps by 1, and next wraps.
TEST(Utils, DefaultsWhenCalledByName) {
  EXPECT_EQ(callByName("lerp", {2, 4}).floatValue(), 4);
  EXPECT_EQ(callByName("lerp", {2, 4, 0.5}).floatValue(), 3);
  EXPECT_EQ(callByName("distance", {3, 4}).floatValue(), 5);
  EXPECT_EQ(ints(callByName("frames", {5, 1}).list()), (std::vector<int32_t>{5, 4, 3, 2, 1}));
  EXPECT_EQ(callByName("colorLerp", {0xFF000000u, 0xFFFFFFFFu}).intValue(), -1);  // t left out: the target
  EXPECT_EQ(callByName("colorLerp", {0x11, 0x22, 0}).intValue(), 0x11);
  auto list = makeList("a", "b", "c");
  EXPECT_EQ(callByName("next", {list, "c"}).str(), "a");
  EXPECT_EQ(callByName("next", {list, "c", false}).str(), "c");
  EXPECT_EQ(callByName("prev", {list, "a"}).str(), "c");
  EXPECT_TRUE(callByName("toBoolean", {"true"}).boolValue());
}

// Angles come back in 0..360 with y growing upwards, so straight down gives just under 270 rather
// than -90. The bounds allow the small rounding left by the conversion from radians.
TEST(Utils, AngleIsInZeroTo360) {
  EXPECT_EQ(Utils::angle(0, 0, 1, 0), 0);
  double down = Utils::angle(0, 0, 0, -1);
  EXPECT_LT(down, 270);
  EXPECT_GT(down, 269.9999999);
  double up = Utils::angle(0, 0, 0, 1);
  EXPECT_GT(up, 90);
  EXPECT_LT(up, 90.0000001);
  EXPECT_NEAR(Utils::angle(1, 1, 0, 1), 180, 1e-9);
}

// Rectangle (0, 0, 10, 10). The distance is 0 inside and on the edges, and the gap along one axis
// when the point lies beside an edge. Otherwise it is the straight distance to the nearest corner:
// (-3, -4) is 3 and 4 away from (0, 0), giving 5.
TEST(Utils, DistancesToRectangles) {
  struct Case {
    double px, py, expected;
  } points[] = {
      {5, 5, 0},   {0, 0, 0},   {10, 10, 0},  // inside and on the edges
      {5, -3, 3},  {5, 14, 4},                // above, below
      {-2, 5, 2},  {13, 5, 3},                // left, right
      {-3, -4, 5}, {13, 14, 5}, {13, -4, 5},  // corners
  };
  for (auto& c : points)
    EXPECT_EQ(Utils::distanceRectPoint(c.px, c.py, 0, 0, 10, 10), c.expected) << c.px << "," << c.py;

  EXPECT_EQ(Utils::distanceRects(0, 0, 10, 10, 5, 5, 10, 10), 0);
  // The second rectangle starts at y 13, 3 below the first one's bottom edge at 10.
  EXPECT_EQ(Utils::distanceRects(0, 0, 10, 10, 2, 13, 4, 4), 3);   // below
  EXPECT_EQ(Utils::distanceRects(0, 20, 10, 10, 2, 13, 4, 4), 3);  // above
  EXPECT_EQ(Utils::distanceRects(0, 0, 10, 10, 12, 2, 4, 4), 2);   // right
  EXPECT_EQ(Utils::distanceRects(20, 0, 10, 10, 12, 2, 4, 4), 4);  // left
  // The corners (10, 10) and (13, 14) are 3 and 4 apart, giving 5, whichever rectangle comes
  // first.
  EXPECT_EQ(Utils::distanceRects(0, 0, 10, 10, 13, 14, 4, 4), 5);  // diagonal
  EXPECT_EQ(Utils::distanceRects(13, 14, 4, 4, 0, 0, 10, 10), 5);
  EXPECT_EQ(Utils::distanceRects(0, 0, 10, 10, 10, 0, 5, 5), 0);  // touching edges count as a gap of 0
}

// Each step is skip + 1, so 1 to 7 with skip 2 gives 1, 4, 7. Ending at 8 gives the same, since 10
// would pass the end. A start above the end counts down.
TEST(Utils, Frames) {
  EXPECT_EQ(ints(Utils::frames(1, 7, 2)), (std::vector<int32_t>{1, 4, 7}));
  EXPECT_EQ(ints(Utils::frames(1, 8, 2)), (std::vector<int32_t>{1, 4, 7}));
  EXPECT_EQ(ints(Utils::frames(5, 1)), (std::vector<int32_t>{5, 4, 3, 2, 1}));
  EXPECT_EQ(ints(Utils::frames(3, 3)), (std::vector<int32_t>{3}));
  // A negative skip counts as 0 instead of never ending; the walk cannot wrap at the ends.
  EXPECT_EQ(ints(Utils::frames(1, 3, -5)), (std::vector<int32_t>{1, 2, 3}));
  // Ends at the integer limits produce exactly their values without overflowing into an endless
  // walk.
  EXPECT_EQ(ints(Utils::frames(2147483646, 2147483647)), (std::vector<int32_t>{2147483646, 2147483647}));
  EXPECT_EQ(Utils::frames(-2147483647 - 1, -2147483647 - 1, 0)->length(), 1);
}

// angleXY puts p at distance 2 along 90 degrees from (1, 1), which is (1, 3), with y growing
// upwards.
TEST(Utils, MovingObjectsByTheirFields) {
  auto p = platform::makePoint();
  Utils::angleXY(p, 90, 2, 1, 1);
  EXPECT_NEAR(p->x, 1, 1e-12);
  EXPECT_NEAR(p->y, 3, 1e-12);

  auto anchor = platform::makePoint(10, 10);
  p->setTo(20, 10);
  // By default the angle is added to p's current one. With false it is absolute, so 180 places p
  // at (0, 10), still 10 from the anchor.
  Utils::rotateAround(p, anchor, 90);  // relative: a quarter turn from where it is
  EXPECT_NEAR(p->x, 10, 1e-9);
  EXPECT_NEAR(p->y, 20, 1e-9);
  Utils::rotateAround(p, anchor, 180, false);
  EXPECT_NEAR(p->x, 0, 1e-9);
  EXPECT_NEAR(p->y, 10, 1e-9);

  p->setTo(13, 14);
  // p starts 5 away from the anchor (offsets 3 and 4). It is pulled along that line to distance 2:
  // 10 + 3 * 0.4 = 11.2 and 10 + 4 * 0.4 = 11.6. Without a distance it lands on the anchor.
  Utils::anchorTo(p, anchor, 2);
  EXPECT_NEAR(p->x, 11.2, 1e-12);
  EXPECT_NEAR(p->y, 11.6, 1e-12);
  Utils::anchorTo(p, anchor, 5);  // already close enough
  EXPECT_NEAR(p->x, 11.2, 1e-12);
  Utils::anchorTo(p, anchor);
  EXPECT_EQ(p->x, 10);
  EXPECT_EQ(p->y, 10);

  p->setTo(0, 0);
  // The default step is 1 along the unit direction (0.6, 0.8). A step longer than the remaining
  // distance lands exactly on the target.
  Utils::stepTowards(p, 3, 4);
  EXPECT_NEAR(p->x, 0.6, 1e-12);
  EXPECT_NEAR(p->y, 0.8, 1e-12);
  Utils::stepTowards(p, 3, 4, 100);
  EXPECT_EQ(p->x, 3);
  EXPECT_EQ(p->y, 4);

  p->setTo(-5, 50);
  // Padding 2 keeps each coordinate in 2..18. With padding 15 the limits cross, giving 15 and 5,
  // and the results are x 5 from -5 and y 15 from 50.
  Utils::clampInRect(p, 0, 0, 20, 20, 2);
  EXPECT_EQ(p->x, 2);
  EXPECT_EQ(p->y, 18);
  p->setTo(-5, 50);
  Utils::clampInRect(p, 0, 0, 20, 20, 15);  // padding beyond half the size
  EXPECT_EQ(p->x, 5);
  EXPECT_EQ(p->y, 15);

  Utils::stepTowards(nullptr, 1, 1);  // a null object is left alone
}

// The defaults taken when called by name: rotateAround adds a quarter turn to the current angle,
// stepTowards steps by 1, and angleXY places p at distance 1 from (0, 0).
TEST(Utils, ObjectFunctionsByNameTakeTheirDefaults) {
  auto p = platform::makePoint(20, 10);
  auto anchor = platform::makePoint(10, 10);
  callByName("rotateAround", {p, anchor, 90});
  EXPECT_NEAR(p->y, 20, 1e-9);
  p->setTo(0, 0);
  callByName("stepTowards", {p, 0, 10});
  EXPECT_EQ(p->y, 1);
  callByName("angleXY", {p, 0});
  EXPECT_EQ(p->x, 1);
  EXPECT_EQ(p->y, 0);
}

// getColorRGB shifts without masking, so a red of 0x1FF spills into the top byte. colorLerp blends
// all four bytes with t clamped to 0..1, adding each byte's difference times t truncated towards
// 0. Black to white at 0.5 adds 127 and gives 0x7F, while white to black adds -127 to 255 and
// gives 0x80.
TEST(Utils, Colours) {
  EXPECT_EQ(Utils::getColorRGB(0x12, 0x34, 0x56), 0x123456);
  EXPECT_EQ(Utils::getColorRGB(0x1FF, 0, 0), 0x1FF0000);  // no masking
  int32_t c = static_cast<int32_t>(0xFFA1B2C3u);
  EXPECT_EQ(Utils::getRed(c), 0xA1);
  EXPECT_EQ(Utils::getGreen(c), 0xB2);
  EXPECT_EQ(Utils::getBlue(c), 0xC3);
  int32_t black = static_cast<int32_t>(0xFF000000u), white = -1;
  EXPECT_EQ(static_cast<uint32_t>(Utils::colorLerp(black, white, 0.5)), 0xFF7F7F7Fu);
  EXPECT_EQ(Utils::colorLerp(black, white, 0), black);
  EXPECT_EQ(Utils::colorLerp(black, white, -1), black);
  EXPECT_EQ(Utils::colorLerp(black, white, 1.5), white);
  EXPECT_EQ(static_cast<uint32_t>(Utils::colorLerp(white, black, 0.5)), 0xFF808080u);  // truncated towards 0
  EXPECT_EQ(static_cast<uint32_t>(Utils::colorLerp(0, static_cast<int32_t>(0xFF000000u), 0.5)), 0x7F000000u);
}

// Numbers match by value, so 2 finds 2.0, and null finds null, but the string "1" does not match
// 1. removeValueFromArray removes every equal item, both "a" included. Lists match only by
// identity, so the separate empty list stays.
TEST(Utils, ListSearchesAndEdits) {
  auto l = makeList("a", 1, 2.0, "a", Value());
  EXPECT_EQ(Utils::indexOf(l, "a"), 0);
  EXPECT_EQ(Utils::indexOf(l, 2), 2);  // numbers by value
  EXPECT_EQ(Utils::indexOf(l, Value()), 4);
  EXPECT_EQ(Utils::indexOf(l, "b"), -1);
  EXPECT_TRUE(Utils::contains(l, 1.0));
  EXPECT_FALSE(Utils::contains(l, "1"));
  Utils::removeValueFromArray(l, "a");
  EXPECT_EQ(l->length(), 3);
  EXPECT_FALSE(Utils::contains(l, "a"));
  auto shared = makeList();
  auto other = makeList(shared, makeList(), shared);
  Utils::removeValueFromArray(other, shared);  // by identity for references
  EXPECT_EQ(other->length(), 1);
  Utils::clear(l);
  EXPECT_EQ(l->length(), 0);
  EXPECT_EQ(Utils::indexOf(nullptr, 1), -1);
}

// next returns the item after the first equal one, wrapping to the start unless wrap is false. A
// value not in the list gives the first item. prev mirrors this. An empty list gives null. swap
// returns whichever of the two values was not passed first.
TEST(Utils, NextAndPrev) {
  auto l = makeList("a", "b", "c");
  EXPECT_EQ(Utils::next(l, "c").str(), "a");
  EXPECT_EQ(Utils::next(l, "c", false).str(), "c");
  EXPECT_EQ(Utils::next(makeList("a", "c", "c"), "c").str(), "c");  // after the first equal item
  EXPECT_EQ(Utils::next(l, "z").str(), "a");
  EXPECT_EQ(Utils::next(l, "z", false).str(), "a");
  EXPECT_EQ(Utils::prev(l, "a").str(), "c");
  EXPECT_EQ(Utils::prev(l, "a", false).str(), "a");
  EXPECT_EQ(Utils::prev(l, "b").str(), "a");
  auto empty = makeList();
  EXPECT_TRUE(Utils::next(empty, "a").isNull());  // no division by zero
  EXPECT_TRUE(Utils::prev(empty, "a").isNull());
  EXPECT_TRUE(Utils::next(empty, "a", false).isNull());
  EXPECT_EQ(Utils::swap("on", "on", "off").str(), "off");
  EXPECT_EQ(Utils::swap("off", "on", "off").str(), "on");
}

// mapContainsValue matches numbers by value (3 finds 3.0) in string-, int- and object-keyed maps,
// and mapCount of null is 0. mapToList and copyMap keep insertion order, and the copy is a
// separate map. toBoolean is true only for the exact string "true", not for the bool true.
TEST(Utils, MapsOfEveryKind) {
  auto s = makeStringMap();
  s->set("b", 2);
  s->set("a", "x");
  auto i = makeIntMap();
  i->set(7, 1);
  auto o = makeObjectMap();
  o->set(Value(s), 3.0);

  EXPECT_TRUE(Utils::mapContainsValue(s, "x"));
  EXPECT_TRUE(Utils::mapContainsValue(o, 3));
  EXPECT_FALSE(Utils::mapContainsValue(i, 2));
  EXPECT_EQ(Utils::mapCount(s), 2);
  EXPECT_EQ(Utils::mapCount(i), 1);
  EXPECT_EQ(Utils::mapCount(Value()), 0);

  auto keys = Utils::mapToList(s, "keys");
  ASSERT_EQ(keys->length(), 2);
  EXPECT_EQ(keys->get(0).str(), "b");
  EXPECT_EQ(Utils::mapToList(i, "keys")->get(0).intValue(), 7);
  EXPECT_EQ(Utils::mapToList(s, "values")->get(1).str(), "x");
  EXPECT_EQ(Utils::mapToList(s, "Keys")->get(0).intValue(), 2);  // anything but "keys" gives values

  auto copy = Utils::copyMap(s);
  EXPECT_NE(copy, s);
  copy->set("c", 1);
  EXPECT_EQ(s->size(), 2u);
  EXPECT_EQ(copy->keys(), (std::vector<std::string>{"b", "a", "c"}));

  EXPECT_TRUE(Utils::toBoolean("true"));
  EXPECT_FALSE(Utils::toBoolean("True"));
  EXPECT_FALSE(Utils::toBoolean(true));
}

// timeFlag returns the clock time since the last mark and moves the mark to now. After set_time(0)
// at 12.5 it gives 12.5, then 0.25 after an advance, then 0. set_volume lifts negative values to 0
// but keeps 2, and set_pan clamps to -1..1.
TEST(Utils, CameraStopwatchAndSound) {
  Utils::setCamera(3, -4);
  EXPECT_EQ(Utils::camera->x, 3);
  EXPECT_EQ(Utils::camera->y, -4);
  Utils::resetCamera();
  EXPECT_EQ(Utils::camera->x, 0);

  platform::Clock::setManual(12.5);
  Utils::set_time(0);
  EXPECT_EQ(Utils::timeFlag(), 12.5);  // first call: the time since _time was set
  platform::Clock::advance(0.25);
  EXPECT_EQ(Utils::timeFlag(), 0.25);
  EXPECT_EQ(Utils::timeFlag(), 0);
  EXPECT_EQ(Utils::set_time(4), 4);
  EXPECT_EQ(Utils::_time, 4);
  EXPECT_EQ(Utils::time, 0);
  platform::Clock::useReal();

  EXPECT_EQ(Utils::set_volume(2), 2);
  EXPECT_EQ(Utils::_soundTransform->volume, 2);
  EXPECT_EQ(Utils::set_volume(-0.5), 0);
  EXPECT_EQ(Utils::get_volume(), 0);
  EXPECT_EQ(Utils::set_pan(3), 1);
  EXPECT_EQ(Utils::set_pan(-3), -1);
  EXPECT_EQ(Utils::_soundTransform->pan, -1);
  EXPECT_EQ(Utils::set_pan(0.25), 0.25);
  EXPECT_EQ(Utils::get_pan(), 0.25);
  Utils::set_volume(1);
  Utils::set_pan(0);
}

// Nested containers are emptied too, and every child ends up detached from its parent.
TEST(Utils, RemoveAllChildrenEmptiesNestedContainersFirst) {
  auto root = std::make_shared<platform::Sprite>();
  auto inner = std::make_shared<platform::Sprite>();
  auto leaf = std::make_shared<platform::Sprite>();
  auto shape = std::make_shared<platform::DisplayObject>();
  inner->addChild(leaf);
  root->addChild(inner);
  root->addChild(shape);
  Utils::removeAllChildren(root);
  EXPECT_EQ(root->numChildren(), 0);
  EXPECT_EQ(inner->numChildren(), 0);
  EXPECT_EQ(inner->parent(), nullptr);
  EXPECT_EQ(shape->parent(), nullptr);
  callByName("removeAllChildren", {Value()});  // a null container is left alone
}

// mouseEnabled and mouseChildren are switched off on containers that have children, recursing into
// them. A sprite without children keeps both.
TEST(Utils, DemouseSwitchesOffContainersThatHaveChildren) {
  auto root = std::make_shared<platform::Sprite>();
  auto inner = std::make_shared<platform::Sprite>();
  auto empty = std::make_shared<platform::Sprite>();
  inner->addChild(std::make_shared<platform::DisplayObject>());
  root->addChild(inner);
  root->addChild(empty);
  callByName("demouse", {root});
  EXPECT_FALSE(root->mouseEnabled());
  EXPECT_FALSE(root->mouseChildren());
  EXPECT_FALSE(inner->mouseEnabled());
  EXPECT_FALSE(inner->mouseChildren());
  EXPECT_TRUE(empty->mouseEnabled());  // no children: unchanged
  EXPECT_TRUE(empty->mouseChildren());
  EXPECT_EQ(utilsClass().staticField("sprite")->get().object()->className(), "platform.display.Sprite");
}
