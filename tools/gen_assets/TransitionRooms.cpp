/*
 * Appends two scenes that differ only in id, name and colour, each built fresh with a single layer
 * of order 0.
 */
#include "TransitionRooms.h"

#include <tuple>

namespace gen {

void addTransitionRooms(GameDescription& g) {
  for (auto [id, name, color] :
       {std::tuple{kRedRoomScene, "Red_Room", 0xFFFF0000u}, std::tuple{kBlueRoomScene, "Blue_Room", 0xFF0000FFu}}) {
    SceneDesc s;
    s.id = id;
    s.name = name;
    s.color = color;
    s.layers = {{0, "Layer 0", 0}};
    g.scenes.push_back(s);
  }
}

}  // namespace gen
