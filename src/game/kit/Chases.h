#pragma once
// Chases and chase deaths as data. A chase is a timed chain (Timeline.h): the chaser
// created and posed at time 0, the zoom scare and the heartbeat, the escape window
// (Cutscene false), guarded approach steps that end the chain when the player has left,
// the close-in steps and the catch. A death is a choice of variant by the chase code
// (CodeRules.h), each variant a chain of its own ending in the kill pose and a finale.
//
// The rules every room keeps the same way:
// - A chase starts once: a start while one of the room runs does nothing.
// - A death runs once, and a death that starts cancels the room's running chase, so
//   one death is counted and one switch is made.
// - A death sets Cutscene true at once (the room ignores the player from then on) and,
//   in most rooms, ChaseState 200 (the encounters stop raising it); where a room's
//   death leaves the code as it is, its once-only guard alone keeps it from running
//   twice.
// - Every death ends in the game-over scene 15 with 2 s red fades.

#include <array>
#include <cstdint>
#include <span>

#include "game/ids/Sounds.h"
#include "game/kit/CodeRules.h"
#include "game/kit/RoomActions.h"
#include "game/kit/Timeline.h"

namespace com::quentyl::behavior {
class Script;
}

namespace scripts::kit {

// The end of every death, from the catch: in this order, the catch sound (channel 14),
// the death effect, sound 1070 on channel 3 with the chase music (channel 2) faded out
// over 3.5 s when `gameOverMusic`, the screen shaken (0.02 for 1 s), the heartbeat
// stopped; then, timed from the catch, the death counted with its sound on channel 15
// after 1000 ms, the game-over music after 3500 ms (sound 123 on channel 2, once or
// looped, faded in when the music option is on, BackgroundMusic "GameOver"), and the
// switch to the game-over scene.
struct Finale {
  int32_t catchSound = 0;         // 0: none
  bool catchSoundLast = false;    // after the heartbeat stop (the sliding kill poses)
  const char* effect = "Normal";  // the death effect's argument
  bool gameOverMusic = true;
  bool loopGameOverMusic = false;  // the hall's own chase loops it
  int32_t cause = 0;               // the death's cause (0: the death is not counted)
  int32_t countedSound = 0;        // with the count, on channel 15 (0: none)
  int32_t switchAfter = 4000;
};

// The opening every chase shares, from the moment the scare starts (`at`, usually 200 ms
// after the chaser appears): the chase music named (BackgroundMusic "Chase"), the zoom
// scare on the chaser, the heartbeat raised (HeartbeatCounter, then the high beat) and
// the sting; the zoom scare ends 1000 ms later and the escape window opens (Cutscene
// false) 2000 ms later. A part of a `timeline(...)`:
//
//   constexpr auto CHASE = timeline(at(0, create(67, 105, 93, "Scene1", CHASER)), ...,
//                                   chaseOpening({.x = 178, .y = 108, .sting = {}}),
//                                   at(3200, grow(CHASER, 0.6)).guarded(), ...);
struct ChaseOpening {
  int32_t at = 200;
  double x = 0, y = 0;  // where the zoom scare looks
  double zoom = 150;
  double heartbeat = 200;
  Sound sting{sound::AuntShriek, 12};  // {}: none (the row does nothing)
};
constexpr std::array<Row, 7> chaseOpening(ChaseOpening o) {
  return {
      kit::at(o.at, setText("BackgroundMusic", "Chase")),        kit::at(o.at, zoomScareIn(o.x, o.y, o.zoom)),
      kit::at(o.at, setNumber("HeartbeatCounter", o.heartbeat)), kit::at(o.at, highHeartbeat()),
      kit::at(o.at, o.sting.id ? play(o.sting) : nothing()),     kit::at(o.at + 1000, zoomScareOut()),
      kit::at(o.at + 2000, setFlag("Cutscene", false)),
  };
}

// Runs the finale in the room, its timed steps joining `chain`.
void runFinale(com::quentyl::behavior::Script& room, const Finale& finale, const ChainPtr& chain);

// A room's chase death: the rules choose a variant (1-based) from ChaseState; 0 (no
// rule matched) leaves the choice unchanged and shows nothing.
struct DeathPlan {
  std::span<const CodeRule> rules;
  std::span<const std::span<const Step>> variants;
  // The entry test: a death raised while the game is paused, a cut-scene plays or a
  // transition runs does nothing (the bedroom's death has none).
  bool entryTest = true;
  // The room's field that keeps the variant, announced (nullptr: none).
  const char* variantField = "_ChaseDeathType";
  // ChaseState becomes 200 when the death starts (false: the code is left as it is).
  bool markChaseOver = true;
};

}  // namespace scripts::kit
