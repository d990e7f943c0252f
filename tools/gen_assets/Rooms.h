#pragma once
// The rooms of the sample game, one file each (Room<id>.cpp), built with RoomScene.

#include "GameDescription.h"

namespace gen {

// Scene 9838 "Sample_Parlour": a room of the sample's own, built only from the room
// kit's pieces, which the kit's tests play.
constexpr int kParlourScene = 9838;
void addSampleParlour(GameDescription& g);

// Scene 21 "Scene_Hall01", the main hall (Room21.cpp).
void addHall(GameDescription& g);
// Scene 25 "Scene_Hall02", the front-door side of the hall (Room25.cpp).
void addFrontDoorSide(GameDescription& g);

}  // namespace gen
