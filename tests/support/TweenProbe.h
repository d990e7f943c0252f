#pragma once
// A reflected object with a few numeric fields for tween tests, and a fixture that
// drives the manual clock.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/tween/Tweener.h"
#include "runtime/Reflect.h"

namespace testing_support {

class TweenProbe : public rt::Object {
  RT_OBJECT(TweenProbe)
 public:
  double x = 0;
  double y = 0;
  double alpha = 1;
  int32_t level = 0;
  double speed() const { return 3; }  // read-only
};

class TweenTest : public ::testing::Test {
 protected:
  static constexpr double kStart = 100.0;
  void SetUp() override { platform::Clock::setManual(kStart); }
  void TearDown() override { platform::Clock::useReal(); }

  // Sets the clock to `seconds` after the test's start, without advancing tweens.
  static void clockAt(double seconds) { platform::Clock::setManual(kStart + seconds); }
  // Sets the clock and advances the tweens to it.
  void at(double seconds) {
    clockAt(seconds);
    tweens.advance();
  }
  // Callbacks that record what happened, by tag.
  platform::TweenCallback note(std::string tag) {
    return [this, tag] { events.push_back(tag); };
  }
  platform::TweenStopCallback noteStop(std::string tag) {
    return [this, tag](platform::TweenStop why) { events.push_back(tag + stopName(why)); };
  }
  static std::string stopName(platform::TweenStop why) {
    switch (why) {
      case platform::TweenStop::Overwritten: return " overwritten";
      case platform::TweenStop::Stopped: return " stopped";
      case platform::TweenStop::TargetGone: return " target gone";
    }
    return "?";
  }

  platform::Tweener tweens;
  std::shared_ptr<TweenProbe> probe = std::make_shared<TweenProbe>();
  std::vector<std::string> events;
};

}  // namespace testing_support
