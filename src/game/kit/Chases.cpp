/*
 * Turns a Finale into timed steps and hands them to the room's timeline, joined to the given
 * chain.
 */
#include "game/kit/Chases.h"

#include <vector>

#include "engine/behavior/Script.h"
#include "game/ids/Sounds.h"

namespace scripts::kit {

using com::quentyl::behavior::Script;

void runFinale(Script& room, const Finale& f, const ChainPtr& chain) {
  std::vector<Step> steps;
  auto now = [&steps](Do action) { steps.push_back({0, action}); };
  auto after = [&steps](int32_t ms, Do action) { steps.push_back({ms, action, 0}); };
  // Zero-time steps are pushed in playing order; catchSoundLast moves the catch sound from first
  // to after the heartbeat stop.
  if (f.catchSound && !f.catchSoundLast) now(play({f.catchSound, 14}));
  if (f.effect) now(deathEffect(f.effect));
  if (f.gameOverMusic) {
    now(play({sound::DeathEffect, 3}));
    now(fadeOut(2, 3.5));
  }
  now(shake(0.02, 1.0));
  now(stopHeartbeat());
  if (f.catchSound && f.catchSoundLast) now(play({f.catchSound, 14}));
  // Delays count from the finale's start, so the count and its sound share 1000 ms and the three
  // music steps share 3500 ms.
  if (f.cause) after(1000, countDeath(f.cause));
  if (f.countedSound) after(1000, play({f.countedSound, 15}));
  if (f.gameOverMusic) {
    after(3500, f.loopGameOverMusic ? loop({sound::GameOverMusic, 2}) : play({sound::GameOverMusic, 2}));
    after(3500, musicFadeIn(2, 0.2));
    after(3500, setText("BackgroundMusic", "GameOver"));
  }
  // The switch is pushed last, at switchAfter (4000 ms by default).
  after(f.switchAfter, gameOver());
  runTimeline(room, steps, chain);
}

}  // namespace scripts::kit
