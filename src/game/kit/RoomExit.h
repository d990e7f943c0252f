#pragma once
// A room's exit through the loading road: the door's sound on channel 10, the door
// closing behind the player in the next room (Sound_DoorClose), Next_Scene, and the
// switch to the loading scene 107, which takes the game to Next_Scene. Exits through a
// door may first zoom toward it; their sound then comes 500 ms later, inside the
// 1-second fade-out.
//
//   constexpr RoomExit TO_HALL{.target = "Scene_Hall01", .sound = sound::DoorB, .doorCloses = true,
//                              .whileChased = LEAVE_ON_1_OR_101};
//
// While Chased is true an exit follows its chase rules (CodeRules.h) over ChaseState:
// the player leaves, the room's own "_customEvent_ChaseDeath" runs instead, or nothing
// happens. An exit without rules leaves during a chase too.

#include <cstdint>
#include <span>

#include "game/kit/CodeRules.h"
#include "game/kit/RoomActions.h"

namespace com::quentyl::behavior {
class Script;
}

namespace scripts::kit {

enum ChaseOutcome : int32_t { LEAVES = 0, DIES = 1, STAYS = 2 };

struct RoomExit {
  const char* target = "";
  int32_t sound = 0;       // on channel 10 at once (0: none)
  int32_t soundLater = 0;  // on channel 10, 500 ms after the exit (0: none)
  double fadeOut = 0.5;
  bool doorCloses = false;            // Sound_DoorClose = true
  bool clearsDialog = false;          // Dialog and Dialog2 = "none" first
  double zoomX = KEEP, zoomY = KEEP;  // "_customBlock_TransitionZoomEffect" [x, y, 50, 1]
  std::span<const CodeRule> whileChased{};
};

// The loading scene of the exits, "Scene_QuickLoad1".
inline constexpr int32_t QUICK_LOAD_SCENE = 107;

// What the exit does now: LEAVES unless Chased is true and its rules say otherwise.
ChaseOutcome chaseOutcome(const RoomExit& exit);
// The exit, or during a chase what its rules say (the room's chase death runs by name).
void leave(com::quentyl::behavior::Script& room, const RoomExit& exit);
// The exit's steps without the chase rule.
void leaveNow(com::quentyl::behavior::Script& room, const RoomExit& exit);

}  // namespace scripts::kit
