/*
 * Gives the corridor scene, found by id, the room layers and five behaviour snippets, replacing
 * any it had before.
 */
#include "DesignedBehaviours.h"
#include "InventoryBehaviours.h"
#include "SampleRooms.h"

namespace gen {

void addCorridorRoom(GameDescription& g) {
  for (auto& scene : g.scenes) {
    if (scene.id != kCorridorScene) continue;
    scene.layers = roomLayers();
    scene.snippets = {
        attach(kDialogBehaviour),
        attach(kInventoryBehaviour),
        attach(kHeartbeatBehaviour),
        attach(kCorridorLightBehaviour),
        attach(kCorridorPaintingBehaviour),
    };
  }
}

}  // namespace gen
