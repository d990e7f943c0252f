#pragma once
// The rooms of the sample game, one file each (Room<id>.cpp), built with RoomScene.

#include "GameDescription.h"

namespace gen {

// Scene 9838 "Sample_Parlour": a room of the sample's own, built only from the room
// kit's pieces, which the kit's tests play.
constexpr int kParlourScene = 9838;
void addSampleParlour(GameDescription& g);

// Scene 55 "Scene_DiningRoom02", the dining room on later visits.
constexpr int kLaterDiningRoomScene = 55;
void addLaterDiningRoom(GameDescription& g);
// Scene 47 "Scene_Closet", the utility room with the trapdoor's code lock.
constexpr int kUtilityRoomScene = 47;
void addUtilityRoom(GameDescription& g);
// Scene 36 "Scene_Studio", the study with the typewriter.
constexpr int kStudyScene = 36;
void addStudy(GameDescription& g);
// Scene 35 "Scene_Livingroom2", the second living room with the centipede monster.
constexpr int kSecondLivingRoomScene = 35;
void addSecondLivingRoom(GameDescription& g);

}  // namespace gen
