#pragma once
// The sample's physics room (PhysicsHall.cpp): scene 9820 "Physics_Hall", laid out
// like the game's rooms with hotspots, with physics bodies: many small hotspot
// regions and a few larger ones (a box, a circle, a concave polygon), terrain (walls,
// a concave alcove, a round pillar, a terrain outline), pushable crates and creatures,
// a static statue, a door panel on a hinge, two crates on a stick joint, a crate on a
// sliding joint, and the scene script that moves a click actor to each mouse release
// (the rooms' click pattern) and reports the regions it enters and clicks on the statue.

#include "GameDescription.h"

namespace gen {

constexpr int kPhysicsHallScene = 9820;

void addPhysicsHall(GameDescription& g);

}  // namespace gen
