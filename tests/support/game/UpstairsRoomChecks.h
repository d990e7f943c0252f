#pragma once
// What the tests of the upstairs rooms (the bedrooms and the three corridors) read from
// a room under test: the sounds played on a channel, the exits' door sounds, the last
// argument sent with a message, the first value written to an attribute at a time, an
// inventory page, attribute sets built from a base, and (from RoomTableLines.h) the lines
// of a room's own tables.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/kit/RoomTables.h"
#include "runtime/List.h"
#include "support/game/RoomHarness.h"
#include "support/game/RoomTableLines.h"

namespace game_testing::upstairs {

// The attributes of `base` followed by `more` (a later one wins where both set one).
inline RoomHarness::Attributes with(RoomHarness::Attributes base, const RoomHarness::Attributes& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// The sounds played or looped on the channel, in order.
inline std::vector<std::string> playedOn(const RoomHarness& room, int32_t channel) {
  std::vector<std::string> out;
  for (const auto& s : room.records.soundsOn(channel))
    if (s.op == "play" || s.op == "loop") out.push_back(std::to_string(s.sound));
  return out;
}

// The door sounds of the exits on channel 10 (the dialog box's own sound, 1232, shares it).
inline std::vector<std::string> doorSounds(const RoomHarness& room) {
  std::vector<std::string> out;
  for (const auto& s : playedOn(room, 10))
    if (s != "1232") out.push_back(s);
  return out;
}

// The first argument of the last message of that name, as a number (-1: none) or a text
// ("": none).
inline double lastNumberArgument(const RoomHarness& room, const std::string& message) {
  for (auto it = room.records.messages.rbegin(); it != room.records.messages.rend(); ++it)
    if (it->name == message && it->args && it->args->length() > 0) return it->args->get(0).toFloat();
  return -1;
}
inline std::string lastTextArgument(const RoomHarness& room, const std::string& message) {
  for (auto it = room.records.messages.rbegin(); it != room.records.messages.rend(); ++it)
    if (it->name == message && it->args && it->args->length() > 0) return it->args->get(0).toString();
  return "";
}

// The first value written to a game attribute at that time (-1: none).
inline double writtenAt(const RoomHarness& room, const std::string& attribute, double at) {
  for (const auto& w : room.records.writes)
    if (w.name == attribute && w.at == at) return w.value.toFloat();
  return -1;
}

// The items of an inventory page attribute ("Inventory", "Inventory2" ...), in order.
inline std::vector<std::string> listOf(const RoomHarness& room, const std::string& page) {
  std::vector<std::string> out;
  auto list = room.attribute(page).list();
  for (int32_t i = 0; list && i < list->length(); ++i) out.push_back(list->get(i).toString());
  return out;
}

// A list value of the items, to set an inventory page with.
inline rt::Value listValue(const std::vector<std::string>& items) {
  auto list = std::make_shared<rt::List>();
  for (const auto& i : items) list->push(rt::Value(i));
  return rt::Value(list);
}

using game_testing::firstLineOf;
using game_testing::linesOf;

}  // namespace game_testing::upstairs
