/*
 * Builds the sample inventory room: a scene with its own event script behaviour, 9241, the
 * standard room layers, the HUD builder, and hammer and screwdriver pickups. The dialog, inventory
 * and custom cursor behaviours are attached to the scene.
 */
#include "DesignedBehaviours.h"
#include "InventoryBehaviours.h"
#include "SampleRooms.h"

namespace gen {

void addInventoryRoom(GameDescription& g) {
  g.behaviors.push_back({9241, "SceneEvents_9834", "scripts.SceneEvents_9834", "scene", true, {}});
  SceneDesc s;
  s.id = kInventoryRoomScene;
  s.name = "Sample_Inventory";
  s.color = 0xFF302820;
  s.eventSnippetId = "9241";
  s.layers = roomLayers();
  s.actors = {{1, kHudBuilderType, 0, 220, roomLayer("HUD1")},
              {2, kHammerPickupType, 220, 120, roomLayer("Scene2")},
              {3, kScrewdriverPickupType, 260, 120, roomLayer("Scene2")}};
  s.snippets = {
      attach(kDialogBehaviour),
      attach(kInventoryBehaviour),
      attach(kCustomCursorBehaviour, {{"4", "Default"}}),
  };
  g.scenes.push_back(s);
}

}  // namespace gen
