#pragma once
// What the tests of the main hall (scene 21) and its front-door side (scene 25) share:
// the hall's ids, read from the room's own header, and the helpers of their checks.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/ids/Sounds.h"
#include "game/kit/Timeline.h"
#include "game/rooms/Hall/Ids.h"
#include "support/game/RoomHarness.h"

namespace hall_testing {

// The hall's regions, scene actors, actor types and sounds (HANGER, FLAMES, COAT_TYPE...).
using namespace scripts::hall;
// The scenes the hall leads to, by their ids and names.
using scripts::kSceneClosetHiding;
using scripts::kSceneDiningRoom;
using scripts::kSceneFrontDoor;
using scripts::kSceneGameOver;
using scripts::kSceneHall;
using scripts::kSceneHallKill;
using scripts::kSceneLivingRoom;
using scripts::kSceneQuickLoad1;
using scripts::kSceneStairsCorridor;
using scripts::kSceneUtilityRoom;
using scripts::sceneName;
// The shared sounds and actor types by name (sound::AuntStepNear, actor::Aunt).
namespace sound = scripts::sound;
namespace actor = scripts::actor;

// What a click said when it was refused (the refusal shows no line of the room's).
inline const game_testing::Said REFUSED{"(refused)"};

// The lines a chain of the room shows (its `say` and `line` rows), in table order: what
// a test of a sequence's timing or order expects to see, read from the room's own table.
inline std::vector<game_testing::Said> linesIn(std::span<const scripts::kit::Step> steps) {
  std::vector<game_testing::Said> out;
  for (const auto& step : steps)
    if (step.action->op == scripts::kit::Op::Say || step.action->op == scripts::kit::Op::Line)
      out.emplace_back(step.action->text, step.action->text2);
  return out;
}

// The plays of sounds on a channel, by sound id, in order.
inline std::vector<int32_t> playsOn(const game_testing::RoomHarness& room, int32_t channel) {
  std::vector<int32_t> out;
  for (const auto& s : room.records.soundsOn(channel))
    if (s.op == "play") out.push_back(s.sound);
  return out;
}

// The harness times of the plays of a sound on a channel.
inline std::vector<double> playTimes(const game_testing::RoomHarness& room, int32_t sound, int32_t channel) {
  std::vector<double> out;
  for (const auto& s : room.records.soundsOn(channel))
    if (s.op == "play" && s.sound == sound) out.push_back(s.at);
  return out;
}

// The arguments of the last message of that name, each as text (none when no such
// message was sent).
inline std::vector<std::string> lastArguments(const game_testing::RoomHarness& room, const std::string& message) {
  std::vector<std::string> out;
  for (auto it = room.records.messages.rbegin(); it != room.records.messages.rend(); ++it) {
    if (it->name != message) continue;
    if (it->args)
      for (int32_t i = 0; i < it->args->length(); ++i) out.push_back(it->args->get(i).toString());
    break;
  }
  return out;
}

// Steps until `ms` after the harness time `since`.
inline void waitUntil(game_testing::RoomHarness& room, double since, double ms) {
  room.wait(ms - (room.now() - since));
}

}  // namespace hall_testing
