#pragma once
// Two plain rooms of one colour each, between which the transition and effect checks
// switch: what a transition shows at any moment is told apart by colour alone
// (TransitionRooms.cpp).

#include "GameDescription.h"

namespace gen {

constexpr int kRedRoomScene = 9840;
constexpr int kBlueRoomScene = 9841;

// Scene 9840 "Red_Room" (pure red, 0xFF0000) and scene 9841 "Blue_Room" (pure blue),
// each with one empty layer.
void addTransitionRooms(GameDescription& g);

}  // namespace gen
