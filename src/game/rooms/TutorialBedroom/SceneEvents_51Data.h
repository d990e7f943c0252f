#pragma once
// The tutorial's tables: the four lines of each stage's panel, and the gestures the
// pointing hands demonstrate.

#include <array>
#include <cstdint>
#include <span>

namespace scripts::tutorial {

inline constexpr int32_t STAGES = 10;
// The lines of stages 1 to 10 (index 0 is stage 1); an empty line is "".
extern const std::array<std::array<const char*, 4>, STAGES> PANEL_LINES;

// One gesture of a hand: a press ("Animation 1"), a release ("Animation 0"), a move to
// a point or by a distance, or a move to the inventory slot that holds an item (all
// moves with quadratic ease in and out). `after` counts from the gesture before.
struct Gesture {
  enum Kind : uint8_t { Press, Release, MoveTo, MoveBy, MoveToItem };
  int32_t after = 0;
  Kind kind = Press;
  double x = 0, y = 0, seconds = 0;
  // MoveToItem: the item, found by its name on the inventory page shown; x serves when
  // that page does not hold it.
  const char* item = nullptr;
};

// A hand's demonstration: the stage it belongs to (every gesture waits for it), the
// field that holds the hand, where the hand starts, the gestures and how often the
// whole runs again. A hand that shows an item starts on that item's slot (`startsOn`,
// with `startX` when the page shown does not hold it).
struct Demonstration {
  double stage = 0;
  const char* hand = "_TutorialHand";
  std::span<const Gesture> gestures;
  int32_t repeatEvery = 0;
  const char* startsOn = nullptr;
  double startX = 0, startY = 0;
};
enum DemonstrationId : int32_t { LOOK_AROUND = 0, SELECT_AND_EXAMINE = 1, COMBINE = 2, USE_ON_THE_DOOR = 3 };
extern const std::array<Demonstration, 4> DEMONSTRATIONS;

// A hand over an inventory slot stands this far right of the slot's x (InventoryX).
inline constexpr double HAND_RIGHT_OF_SLOT = 23;

}  // namespace scripts::tutorial
