#pragma once
// What the tests of the upstairs rooms (the bedrooms and the three corridors) read from
// a room under test: the sounds started (played or looped) on a channel, the exits' door
// sounds, attribute sets built from a base, and (from RoomRecordReadings.h and
// RoomTableLines.h) the shared readings and the lines of a room's own tables.

#include <string>
#include <vector>

#include "game/kit/RoomTables.h"
#include "support/game/RoomHarness.h"
#include "support/game/RoomRecordReadings.h"
#include "support/game/RoomTableLines.h"

namespace game_testing::upstairs {

// The attributes of `base` followed by `more` (a later one wins where both set one).
inline RoomHarness::Attributes with(RoomHarness::Attributes base, const RoomHarness::Attributes& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// The sounds played or looped on the channel, in order.
inline std::vector<std::string> startedOn(const RoomHarness& room, int32_t channel) {
  std::vector<std::string> out;
  for (const auto& s : room.records.soundsOn(channel))
    if (s.op == "play" || s.op == "loop") out.push_back(std::to_string(s.sound));
  return out;
}

// The door sounds of the exits on channel 10 (the dialog box's own sound, 1232, shares it).
inline std::vector<std::string> doorSounds(const RoomHarness& room) {
  std::vector<std::string> out;
  for (const auto& s : startedOn(room, 10))
    if (s != "1232") out.push_back(s);
  return out;
}

using game_testing::firstLineOf;
using game_testing::lastNumberArgument;
using game_testing::lastTextArgument;
using game_testing::linesOf;
using game_testing::listOf;
using game_testing::listValue;
using game_testing::writtenAt;

}  // namespace game_testing::upstairs
