#pragma once
// The neighbour flags of autotiles: a cell's flag value is the sum of the flags of
// the neighbours that do not join it. The corners run clockwise.

#include <cstdint>

namespace com::quentyl::models::scene {

struct Autotile {
  static constexpr int32_t NO_AUTOTILE_DATA = 0;
  static constexpr int32_t CORNER_TL = 1;
  static constexpr int32_t CORNER_TR = 2;
  static constexpr int32_t CORNER_BR = 4;
  static constexpr int32_t CORNER_BL = 8;
  static constexpr int32_t SIDE_L = 16;
  static constexpr int32_t SIDE_T = 32;
  static constexpr int32_t SIDE_R = 64;
  static constexpr int32_t SIDE_B = 128;
};

}  // namespace com::quentyl::models::scene
