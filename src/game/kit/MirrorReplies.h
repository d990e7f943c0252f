#pragma once
// The house's three mirrors (the bedroom's, the one by the front door, the stairs
// corridor's) answer an item held against them from one table: a row per item, with
// each mirror's reply, or none where that mirror has nothing to say (the item is then
// refused as anywhere else). A room takes its replies as
//
//   constexpr auto MIRROR_REPLIES = mirrorReplies<Mirror::Bedroom>();
//   direct(MIRROR, say("An old mirror"), MIRROR_REPLIES)
//
// which keeps the rows in the table's order.

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/kit/Hotspots.h"

namespace scripts::kit {

enum class Mirror : uint8_t { Bedroom, FrontDoor, StairsCorridor };

namespace mirror_table {

inline constexpr Do NO_REPLY{};
inline constexpr Do BAD_LUCK = say("I don't need more bad luck!");
inline constexpr Do NO_MORE_BAD_LUCK = say("No, I don't need more bad luck!");
inline constexpr Do OWN_REFLECTION = say("It doesn't seem to like its own reflection.");
inline constexpr Do HAIRPIECE = say("I look funny wearing uncle's hairpiece.");

struct Row {
  const char* item;
  // By Mirror: the bedroom's, the front door's, the stairs corridor's.
  std::array<Do, 3> reply;
};

inline constexpr Row ROWS[] = {
    {"Brush", {NO_REPLY, NO_REPLY, say("It's covered in dust, but I don't", "have time to clean it.")}},
    {"Hammer", {BAD_LUCK, BAD_LUCK, NO_MORE_BAD_LUCK}},
    {"Screwdriver", {BAD_LUCK, BAD_LUCK, NO_MORE_BAD_LUCK}},
    {"Paperweight", {BAD_LUCK, BAD_LUCK, NO_MORE_BAD_LUCK}},
    {"Shovel", {BAD_LUCK, BAD_LUCK, NO_MORE_BAD_LUCK}},
    {"Broom", {BAD_LUCK, BAD_LUCK, NO_REPLY}},
    {"Wrench", {BAD_LUCK, BAD_LUCK, NO_REPLY}},
    {"BrushWithPaint",
     {say("No reason to paint on the mirror."), say("There is no reason to paint on the mirror."), NO_REPLY}},
    {"Rat", {OWN_REFLECTION, OWN_REFLECTION, say("Ouch! It bit me!")}},
    {"Hairpiece", {HAIRPIECE, HAIRPIECE, NO_REPLY}},
};

constexpr size_t replyCount(Mirror mirror) {
  size_t n = 0;
  for (const Row& row : ROWS)
    if (row.reply[static_cast<size_t>(mirror)]->op != Op::Nothing) ++n;
  return n;
}

}  // namespace mirror_table

// The mirror's replies, in the table's order.
template <Mirror M>
constexpr auto mirrorReplies() {
  std::array<Reply, mirror_table::replyCount(M)> out{};
  size_t next = 0;
  for (const mirror_table::Row& row : mirror_table::ROWS) {
    const Do& reply = row.reply[static_cast<size_t>(M)];
    if (reply->op != Op::Nothing) out[next++] = Reply{row.item, reply};
  }
  return out;
}

}  // namespace scripts::kit
