/*
 * Adds two dialog variant scenes, each with the standard room layers, one background colour and
 * only its own dialog behaviour attached.
 */
#include <tuple>

#include "DesignedBehaviours.h"
#include "SampleRooms.h"

namespace gen {

void addDialogVariantRooms(GameDescription& g) {
  // Loops by value over (scene id, name, behaviour id) tuples.
  for (auto [id, name, behaviour] : {std::tuple{kSimpleDialogRoomScene, "Sample_SimpleDialog", kSimpleDialogBehaviour},
                                     std::tuple{kDialogTimerRoomScene, "Sample_DialogTimer", kDialogTimerBehaviour}}) {
    SceneDesc s;
    s.id = id;
    s.name = name;
    s.color = 0xFF282830;
    s.layers = roomLayers();
    s.snippets = {attach(behaviour)};
    g.scenes.push_back(s);
  }
}

}  // namespace gen
