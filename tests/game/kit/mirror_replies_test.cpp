// The three mirrors share one table of replies: each takes its own line where they
// differ, answers only the items it has a line for, and keeps the table's order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/kit/MirrorReplies.h"

namespace {

using scripts::kit::Mirror;
using scripts::kit::mirrorReplies;
using scripts::kit::Reply;

constexpr auto BEDROOM = mirrorReplies<Mirror::Bedroom>();
constexpr auto FRONT_DOOR = mirrorReplies<Mirror::FrontDoor>();
constexpr auto STAIRS = mirrorReplies<Mirror::StairsCorridor>();

// The reply's first line for the item, "(refused)" when the mirror has none.
template <size_t N>
std::string replyTo(const std::array<Reply, N>& replies, const std::string& item) {
  for (const Reply& r : replies)
    if (item == r.item) return r.action->text;
  return "(refused)";
}

TEST(MirrorReplies, EachMirrorKeepsItsOwnLines) {
  struct Case {
    const char* item;
    const char* bedroom;
    const char* frontDoor;
    const char* stairs;
  };
  const Case cases[] = {
      {"Hammer", "I don't need more bad luck!", "I don't need more bad luck!", "No, I don't need more bad luck!"},
      {"BrushWithPaint", "No reason to paint on the mirror.", "There is no reason to paint on the mirror.",
       "(refused)"},
      {"Rat", "It doesn't seem to like its own reflection.", "It doesn't seem to like its own reflection.",
       "Ouch! It bit me!"},
      {"Brush", "(refused)", "(refused)", "It's covered in dust, but I don't"},
      {"Broom", "I don't need more bad luck!", "I don't need more bad luck!", "(refused)"},
      {"Coal", "(refused)", "(refused)", "(refused)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(replyTo(BEDROOM, c.item), c.bedroom) << c.item;
    EXPECT_EQ(replyTo(FRONT_DOOR, c.item), c.frontDoor) << c.item;
    EXPECT_EQ(replyTo(STAIRS, c.item), c.stairs) << c.item;
  }
}

TEST(MirrorReplies, RowsKeepTheTablesOrderAndNoEmptyReply) {
  std::vector<std::string> stairs;
  for (const Reply& r : STAIRS) {
    stairs.emplace_back(r.item);
    EXPECT_NE(r.action->op, scripts::kit::Op::Nothing) << r.item;
  }
  EXPECT_EQ(stairs, (std::vector<std::string>{"Brush", "Hammer", "Screwdriver", "Paperweight", "Shovel", "Rat"}));
  EXPECT_EQ(BEDROOM.size(), 9u);
  EXPECT_EQ(FRONT_DOOR.size(), 9u);
}

}  // namespace
