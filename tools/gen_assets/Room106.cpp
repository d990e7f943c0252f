// Scene 106 "Scene_UnderBed": the bedroom seen from under the bed. No random encounters
// here; the chasers are the room frame's types (the creature and the aunt).

#include "RoomScenes.h"
#include "Rooms.h"
#include "game/ids/Scenes.h"

namespace gen {

void addBedHidingPlace(GameDescription& g) { RoomScene room(g, scripts::kSceneUnderBed); }

}  // namespace gen
