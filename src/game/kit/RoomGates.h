#pragma once
// When a room lets the player act. A hotspot click acts only while the game is not
// paused, nothing is being examined (Examining) and no cut-scene plays (Cutscene);
// most rooms also wait for the end of a scene transition, and some require Can_Move.
// The tests read state and change nothing, so the order a room's text lists them in
// makes no difference and a gate is a set of them.
//
// The hover labels are off while a cut-scene plays, and in most rooms also while the
// game is paused or a transition runs.

namespace scripts::kit {

struct Gate {
  bool canMove = false;    // also require Can_Move
  bool transition = true;  // also wait while a scene transition runs
};

// The click gate of most hotspots (paused, Examining, Cutscene, transition).
inline constexpr Gate HOTSPOT_GATE{};
// Rooms whose hotspots need Can_Move as well.
inline constexpr Gate MOVING_GATE{.canMove = true};

bool passes(const Gate& gate);

enum class HoverGate {
  Full,          // labels off during a cut-scene, a pause or a transition
  CutsceneOnly,  // labels off during a cut-scene only
};

bool hoverAllowed(HoverGate gate);

}  // namespace scripts::kit
