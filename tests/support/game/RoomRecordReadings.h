#pragma once
// Readings of what a room under test did, shared by the room and kit tests: the sounds
// of one operation on a channel, the last argument sent with a message, the first value
// written to an attribute at a time, and the items of a list attribute.

#include <memory>
#include <string>
#include <vector>

#include "runtime/List.h"
#include "support/game/RoomHarness.h"

namespace game_testing {

// The sounds of that operation ("play", "loop", "fadeOut" ...) on the channel, in order.
inline std::vector<std::string> playedOn(const RoomHarness& room, int32_t channel, const char* op = "play") {
  std::vector<std::string> out;
  for (const auto& s : room.records.soundsOn(channel))
    if (s.op == op) out.push_back(std::to_string(s.sound));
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

// The items of a list attribute ("Inventory", "Inventory2", "LockPuzzleList" ...), in
// order.
inline std::vector<std::string> listOf(const RoomHarness& room, const std::string& attribute) {
  std::vector<std::string> out;
  auto list = room.attribute(attribute).list();
  for (int32_t i = 0; list && i < list->length(); ++i) out.push_back(list->get(i).toString());
  return out;
}

// A list value of the items, to set a list attribute with.
inline rt::Value listValue(const std::vector<std::string>& items) {
  auto list = std::make_shared<rt::List>();
  for (const auto& i : items) list->push(rt::Value(i));
  return rt::Value(list);
}

}  // namespace game_testing
