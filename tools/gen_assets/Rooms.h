#pragma once
// The rooms of the sample game, one file each (Room<id>.cpp), built with RoomScene.

#include "GameDescription.h"

namespace gen {

// Scene 9838 "Sample_Parlour": a room of the sample's own, built only from the room
// kit's pieces, which the kit's tests play.
constexpr int kParlourScene = 9838;
void addSampleParlour(GameDescription& g);

}  // namespace gen
