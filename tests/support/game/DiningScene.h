#pragma once
// The dining room (scene 29) as its tests name it: the scene and its regions.

#include <cstdint>

namespace dining_testing {

constexpr int32_t kDiningRoom = 29;

enum Region : int32_t {
  DOOR = 3,
  CANDLE_HOLDER = 6,
  AUNT_AT_1 = 7,
  AUNT_AT_2 = 8,
  AUNT_AT_3 = 9,
  LIFELESS_AUNT = 10,
  TEACUP = 11
};

}  // namespace dining_testing
