#pragma once
// The rooms of the sample game, one file each (Room<id>.cpp), built with RoomScene.

#include "GameDescription.h"

namespace gen {

// Scene 9838 "Sample_Parlour": a room of the sample's own, built only from the room
// kit's pieces, which the kit's tests play.
constexpr int kParlourScene = 9838;
void addSampleParlour(GameDescription& g);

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
constexpr int kLaterDiningRoomScene = 55;
void addLaterDiningRoom(GameDescription& g);
// Scene 47 "Scene_Closet", the utility room with the trapdoor's code lock.
constexpr int kUtilityRoomScene = 47;
void addUtilityRoom(GameDescription& g);

// The opening rooms: 31 the arrival in the entrance hall, 29 the dining room, 51 the
// bedroom of the tutorial.
void addArrivalHall(GameDescription& g);
void addDiningRoom(GameDescription& g);
void addTutorialBedroom(GameDescription& g);

}  // namespace gen
