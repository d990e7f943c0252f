/*
 * Adds the encounters sample scene: the standard room layers, a background colour and only the
 * encounters behaviour.
 */
#include "DesignedBehaviours.h"
#include "InventoryBehaviours.h"
#include "SampleRooms.h"

namespace gen {

void addEncountersRoom(GameDescription& g) {
  SceneDesc s;
  s.id = kEncountersRoomScene;
  s.name = "Sample_Encounters";
  s.color = 0xFF201818;
  s.layers = roomLayers();
  s.snippets = {attach(kEncountersBehaviour)};
  g.scenes.push_back(s);
}

}  // namespace gen
