#pragma once
// The rooms of the sample game, one file each (Room<id>.cpp), built with RoomScene. The
// game's scene ids are game/ids/Scenes.h's (scripts::kSceneStudy...).

#include "GameDescription.h"
#include "game/ids/Scenes.h"

namespace gen {

// Scene 9838 "Sample_Parlour": a room of the sample's own, built only from the room
// kit's pieces, which the kit's tests play.
constexpr int kParlourScene = 9838;
void addSampleParlour(GameDescription& g);
// Scene 9839 "Sample_Pantry": the rooms guide's template room (src/game/rooms/Pantry/).
void addPantry(GameDescription& g);

// Scene 22 "Scene_Livingroom1", the living room.
void addLivingRoom(GameDescription& g);

// Scene 20 "Scene_Puzzle_Books", the book-shelf close-up.
void addBookShelf(GameDescription& g);

// Scene 23 "Scene_Hall01_Death01", the kill scene in the hall.
void addKillScene(GameDescription& g);
// Scene 32 "Scene_KidRoom", the kid's room.
void addKidRoom(GameDescription& g);
// Scenes 103 "Scene_ClosetDoor" and 106 "Scene_UnderBed", the hiding places.
void addClosetHidingPlace(GameDescription& g);
void addBedHidingPlace(GameDescription& g);
// Scene 55 "Scene_DiningRoom02", the dining room on later visits.
void addLaterDiningRoom(GameDescription& g);
// Scene 47 "Scene_Closet", the utility room with the trapdoor's code lock.
void addUtilityRoom(GameDescription& g);
// Scene 21 "Scene_Hall01", the main hall (Room21.cpp).
void addHall(GameDescription& g);
// Scene 25 "Scene_Hall02", the front-door side of the hall (Room25.cpp).
void addFrontDoorSide(GameDescription& g);

// The opening rooms: 31 the arrival in the entrance hall, 29 the dining room, 51 the
// bedroom of the tutorial.
void addArrivalHall(GameDescription& g);
void addDiningRoom(GameDescription& g);
void addTutorialBedroom(GameDescription& g);
// Scene 36 "Scene_Studio", the study with the typewriter.
void addStudy(GameDescription& g);
// Scene 35 "Scene_Livingroom2", the second living room with the centipede monster.
void addSecondLivingRoom(GameDescription& g);
// Scene 28 "Scene_Bedroom", the aunt's bedroom upstairs.
void addBedroom(GameDescription& g);
// Scene 27 "Scene_Corridor1", the stairs corridor upstairs.
void addStairsCorridor(GameDescription& g);
// Scene 26 "Scene_Corridor3", the east corridor upstairs.
void addEastCorridor(GameDescription& g);
// Scene 24 "Scene_Corridor2", the west corridor upstairs, with the corridor light's and
// the portrait's behaviours.
void addWestCorridor(GameDescription& g);

}  // namespace gen
