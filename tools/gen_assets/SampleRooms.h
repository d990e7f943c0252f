#pragma once
// Sample rooms that show the designed behaviours at work. No room of the game leads
// there; PL_START_SCENE starts the game in one of them.

#include "GameDescription.h"

namespace gen {

constexpr int kSampleRoomScene = 9830;
constexpr int kLightsRoomScene = 9831;
constexpr int kSimpleDialogRoomScene = 9832;
constexpr int kDialogTimerRoomScene = 9833;
constexpr int kInventoryRoomScene = 9834;
constexpr int kEncountersRoomScene = 9835;
constexpr int kCorridorScene = 24;
constexpr int kPauseRoomScene = 9836;
constexpr int kOldPauseRoomScene = 9837;

// Scene 9830 "Sample_Room": the room layers, a shadow overlay, a few hotspots, and the
// dialog, custom cursor, heartbeat, film noise, lens and dining-room behaviours; its
// script shows a dialog line at every click.
void addSampleRoom(GameDescription& g);
// Scene 9831 "Sample_Lights": a lamp and a shadow named by the flicker, the random
// shadow, studio, basement and corridor lights, and the actors that carry the living
// room shadow and the wavering light.
void addLightsRoom(GameDescription& g);
// Scenes 9832 "Sample_SimpleDialog" and 9833 "Sample_DialogTimer": the simple dialog
// and the dialog timer attached as "Dialog_Behaviour".
void addDialogVariantRooms(GameDescription& g);
// Scene 9834 "Sample_Inventory": the room layers, the inventory with its HUD builder, the
// dialog, and a hammer to pick up; its script saves into slot 1 on S and restores slot 1
// on L.
void addInventoryRoom(GameDescription& g);
// Scene 9835 "Sample_Encounters": the room layers and the random encounters.
void addEncountersRoom(GameDescription& g);

// The pause behaviours, the menu actors' types with their scripts, and scenes 9836
// "Sample_Pause" (the rooms' pause menu and save menu) and 9837 "Sample_OldPause" (the
// older pause behaviour), each with a drifting actor that pauses and one that does not.
void addPauseMenus(GameDescription& g);

}  // namespace gen
