#pragma once
// The rooms as the game shows them: the game's tests enter each room on each of its
// visits, read every actor that shows (wherever the room's script put it) and hand the
// views to `gen_assets --check-views <file>`, which holds them against the labels of
// the room pictures (RoomLayout.h). One line per actor, its fields apart by tabs:
//
//   <scene id> <view name> <actor id> <type id> <animation> <x> <y> <width> <height> <layer> <place>
//
// the box as drawn in scene pixels (scaled), the layer by name and the actor's place on
// it (larger: drawn later). A view with no actor is a line of its scene and name alone.
// Actors on the layers of the game's interface, from "HUD1" to the front (the inventory,
// the dialog panel that unfolds over the room while a line shows, the pause menu, the
// pointer), are not the room's and are left out.

#include <istream>
#include <string>
#include <vector>

#include "GameDescription.h"
#include "Shapes.h"

namespace gen {

struct ViewedActor {
  int id = 0;
  int type = 0;
  std::string animation;
  Box box;
  std::string layer;
  int place = 0;
};

struct SeenView {
  int scene = 0;
  std::string name;
  std::vector<ViewedActor> actors;
};

// The views in the order of their first line; throws on a line it cannot read.
std::vector<SeenView> readSeenViews(std::istream& in);

// The labels covered in each view of a room with a picture, as labelClashes names them.
std::vector<std::string> seenViewFaults(const GameDescription& g, const std::vector<SeenView>& views);

}  // namespace gen
