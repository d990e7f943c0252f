#pragma once
// The rooms' names as the player reads them: the scene name that Current_Scene holds,
// and the room the title's load list shows for it. Plain data, so that the sample data
// generator writes the same names on the rooms' plaques.

namespace scripts::kit {

struct RoomName {
  const char* scene;
  const char* room;
};

inline constexpr RoomName ROOM_NAMES[] = {
    {"Scene_Hall01", "Hall"},
    {"Scene_Livingroom1", "Living Room"},
    {"Scene_Corridor2", "1F West Corridor"},
    {"Scene_Hall02", "Front Door"},
    {"Scene_Corridor3", "1F East Corridor"},
    {"Scene_Corridor1", "Stairs"},
    {"Scene_Bedroom", "Master Bedroom"},
    {"Scene_DiningRoom", "Dining Room"},
    {"Scene_Hall01_Intro", "Hall"},
    {"Scene_KidRoom", "Bedroom2"},
    {"Scene_Livingroom2", "Livingroom"},
    {"Scene_Studio", "Study Room"},
    {"Scene_ClosetDoor", "Utility Room"},
    {"Scene_UnderBed", "UnderBed"},
    {"Scene_Closet", "Utility Room"},
    {"Scene_DiningRoom02", "Dining Room"},
    {"Scene_Hall01_Death01", "Hall"},
};

}  // namespace scripts::kit
