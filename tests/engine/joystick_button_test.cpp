// Controller control texts and their parsed form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/JoystickButton.h"

namespace {

using com::quentyl::JoystickButton;

// Runs fromID on the text and converts each of a's items to an integer, so a case can be compared
// as a plain vector; the result is dereferenced unchecked, so fromID must return a button for
// every tested text.
std::vector<int32_t> parsed(const std::string& id) {
  std::vector<int32_t> out;
  auto b = JoystickButton::fromID(id);
  for (const auto& v : b->a->items) out.push_back(v.toInt());
  return out;
}

// In the cases, an axis text gives four entries ending in +1 or -1 from the sign; a hat text gives
// four entries, 0 for left/right and 1 for up/down, then -1 for left/up, +1 for right/down and 0
// for any other word; any other text gives three entries.
TEST(JoystickButton, FromID) {
  const struct {
    std::string id;
    std::vector<int32_t> a;
  } cases[] = {
      {"0, +axis 2", {0, JoystickButton::AXIS, 2, 1}},
      {"0, -axis 1", {0, JoystickButton::AXIS, 1, -1}},
      {"3, -axis 12", {3, JoystickButton::AXIS, 12, -1}},
      {"1, left hat", {1, JoystickButton::HAT, 0, -1}},
      {"1, right hat", {1, JoystickButton::HAT, 0, 1}},
      {"0, up hat", {0, JoystickButton::HAT, 1, -1}},
      {"0, down hat", {0, JoystickButton::HAT, 1, 1}},
      {"0, sideways hat", {0, JoystickButton::HAT, 0, 0}},
      {"2, 5", {2, JoystickButton::BUTTON, 5}},
      {"10, 15", {10, JoystickButton::BUTTON, 15}},
      // Pieces that are not numbers count as 0.
      {"pad, x", {0, JoystickButton::BUTTON, 0}},
      {"", {0, JoystickButton::BUTTON, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parsed(c.id), c.a) << c.id;
    // The id keeps the given text as it is, even when its pieces are unreadable or empty.
    EXPECT_EQ(JoystickButton::fromID(c.id)->id, c.id);
  }
}

// equals is decided by the id text, and a null argument gives false; a default-made button has an
// empty id and an empty a.
TEST(JoystickButton, EqualByText) {
  auto a = JoystickButton::fromID("0, 3");
  EXPECT_TRUE(a->equals(JoystickButton::fromID("0, 3")));
  EXPECT_FALSE(a->equals(JoystickButton::fromID("0, 4")));
  EXPECT_FALSE(a->equals(nullptr));
  auto empty = std::make_shared<JoystickButton>();
  EXPECT_EQ(empty->id, "");
  EXPECT_TRUE(empty->a->empty());
}

// The constants, fromID and the fields id and a are all reachable by name; "1, down hat" yields a
// four-entry a, matching the hat case above.
TEST(JoystickButton, ByName) {
  const rt::ClassInfo* info = rt::registry::find("com.quentyl.JoystickButton");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->staticField("BUTTON")->get().toInt(), 2);
  EXPECT_EQ(info->staticField("BALL")->get().toInt(), 3);
  EXPECT_EQ(info->staticField("RIGHT")->get().toInt(), 3);
  auto b = info->staticMethod("fromID")->invoke(std::vector<rt::Value>{"1, down hat"}).as<JoystickButton>();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->getField("id").toString(), "1, down hat");
  EXPECT_EQ(b->getField("a").list()->length(), 4);
}

}  // namespace
