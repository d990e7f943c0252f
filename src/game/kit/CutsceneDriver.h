#pragma once
// A room's click-driven cut-scene: its lines wait for a click, and the room's counter
// field (_CutsceneDialog) says which step the next click runs. The table lists the
// counter values the room handles; a click at any other value does nothing, so clicks
// while a timed part runs are ignored.
//
//   constexpr auto FIRE = timeline(at(2000, fadeTo(sceneActor(10), 1, 1)), ...);
//   constexpr CutsceneStep STEPS[] = {
//       {.code = 1, .next = 2, .then = SAY_ESCAPE},
//       {.code = 10, .stop = true, .next = 11, .then = FIRE},
//       {.code = 14, .stop = true, .then = END_AFTER_300},
//   };
//
// A release (or, in rooms that ask, a press) counts only while the game is not paused,
// while Cutscene is true (in the rooms that require it), and not when the pointer is in
// the stage's lower-right corner (x at least 430 and y at least 220, the current
// pointer, not the release point), where the pause button sits. A step then stops the
// cut-scene line when `stop`, sets the counter to `next` (announced), plays its sound
// when the effects option is on, and runs its timeline from the click (rows at 0 at
// once).

#include <cstdint>
#include <span>

#include "game/kit/RoomActions.h"
#include "game/kit/Timeline.h"

namespace com::quentyl::behavior {
class Script;
}

namespace scripts::kit {

struct CutsceneStep {
  int32_t code = 0;
  bool stop = false;
  int32_t next = 0;
  Sound effect{};
  std::span<const Step> then{};
};

// The shared closing step: Cutscene false and Can_Save true 300 ms after the click.
inline constexpr Step END_AFTER_300[] = {{300, endCutscene()}};

struct CutsceneOptions {
  bool requireCutscene = true;
  const char* counterField = "_CutsceneDialog";
  bool onPress = false;  // the press of the button moves the cut-scene on, not its release
};

// The corner where releases do not advance a cut-scene.
bool inPauseCorner(double x, double y);

// The next step of a timed cut-scene: the counter field set to `code` (announced) after
// the delay, as a one-row chain of the room (so it holds the room weakly and a scene
// change drops it). In a timeline the same is the row `after(ms, counter(code))`.
ChainPtr cueStep(com::quentyl::behavior::Script& room, double code, int32_t afterMs,
                 const char* counterField = "_CutsceneDialog");

// Registers the release listener of the table (while the behaviour is enabled).
void listenCutsceneSteps(com::quentyl::behavior::Script& room, std::span<const CutsceneStep> steps,
                         CutsceneOptions options = {});

}  // namespace scripts::kit
