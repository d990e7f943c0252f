#pragma once
// The designed behaviours of the game (dialogs, cursor, heartbeat, film noise, lights,
// lens) as behaviours.xml declares them, the actor types they create with placeholder
// sprites, the game attributes they read, and the layers every room declares. Rooms
// attach the behaviours through the snippets made here.

#include <string>
#include <vector>

#include "GameDescription.h"

namespace gen {

// Behaviour ids (the classes' own).
constexpr int kDialogBehaviour = 52;
constexpr int kSimpleDialogBehaviour = 356;
constexpr int kDialogTimerBehaviour = 62;
constexpr int kCustomCursorBehaviour = 681;
constexpr int kHeartbeatBehaviour = 387;
constexpr int kNoiseBehaviour = 459;
constexpr int kRandomShadowBehaviour = 180;
constexpr int kStudioLightBehaviour = 174;
constexpr int kLivingRoomShadowBehaviour = 156;
constexpr int kFlickerBehaviour = 178;
constexpr int kBasementLightBehaviour = 176;
constexpr int kCorridorLightBehaviour = 154;
constexpr int kLightTestBehaviour = 146;
constexpr int kLensBehaviour = 144;
constexpr int kDiningRoomBehaviour = 224;

// Placed actor types of the sample rooms (placeholders).
constexpr int kRoomShadowType = 9050;
constexpr int kLampType = 9051;
constexpr int kShadowedWallType = 9052;
constexpr int kWaveringLampType = 9053;

void addDesignedBehaviours(GameDescription& g);

// The named layers of a room, from "Back" at the back to "Cursor" in front.
std::vector<LayerDesc> roomLayers();
// The id of a room layer by name (-1 when rooms have none of that name).
int roomLayer(const std::string& name);

// Attaches a behaviour to a scene with attribute values (attribute id, value).
SnippetDesc attach(int behaviour, std::vector<ValueDesc> values = {});

}  // namespace gen
