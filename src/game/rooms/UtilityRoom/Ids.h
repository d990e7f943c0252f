#pragma once
// The utility room's (scene 47) own numbers: its regions, the scene actors its script
// addresses, and the code lock's close-up (its actor types, their group, the digits'
// font). Plain data, shared by the room's script, the sample data generator's room file
// (tools/gen_assets/Room47.cpp) and the room's tests.

#include <cstdint>

namespace scripts::utility_room {

enum Region : int32_t {
  BACK_LEFT = 0,      // the way back, along the left edge
  BACK_FRONT = 1,     // the way back, the floor above the inventory bar
  TRAPDOOR = 2,       // the trapdoor, its front edge below the machine
  PAINT = 3,          // the bucket of paint, under the machine's top edge
  DRAIN_CLEANER = 4,  // the drain cleaner behind the machine
  MACHINE = 5,        // the washing machine, over the paint's bottom edge
  BROOM = 6,          // the broom behind the machine
};

namespace scene_actor {
enum : int32_t {
  TRAPDOOR = 6,         // the trapdoor ("Open" once unlocked)
  MACHINE = 7,          // the washing machine, which tips over
  PAINT = 9,            // the bucket of paint
  BROOM = 10,           // the broom
  MACHINE_SIDE = 11,    // the machine's side, which shrinks as it tips
  DRAIN_CLEANER = 12,   // the drain cleaner
  BASEMENT_STEPS = 14,  // the steps seen through the open trapdoor
};
}  // namespace scene_actor

// The code lock's close-up; its actor types form one actor group.
enum CloseUpType : int32_t {
  LOCK_CLOSE_UP_TYPE = 593,  // the lock, drawn large
  LOCK_PANEL_TYPE = 599,     // the panel under the digits
  CLOSE_BUTTON_TYPE = 625,   // the button that closes the close-up
  DIGIT_UP_TYPE = 595,       // a digit's up button
  DIGIT_DOWN_TYPE = 597,     // a digit's down button
};
inline constexpr int32_t CLOSE_UP_GROUP = 9;  // the actor group of the close-up's types
inline constexpr int32_t DIGIT_FONT = 694;    // the font the digits are drawn in

}  // namespace scripts::utility_room
