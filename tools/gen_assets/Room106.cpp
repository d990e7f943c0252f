// Scene 106 "Scene_UnderBed": the bedroom seen from under the bed. No random encounters
// here; the chasers are the room frame's types 150 and 67.

#include "RoomScenes.h"
#include "Rooms.h"

namespace gen {

void addBedHidingPlace(GameDescription& g) { RoomScene room(g, 106); }

}  // namespace gen
