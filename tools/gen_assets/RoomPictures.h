#pragma once
// The picture behind every room, drawn from the room's scene description: its walls
// and floor, its name once on a plaque (the name the load list shows), and each region
// a player sees at the room's start where it lies, as a framed shape with the region's
// name, so that a player finds the door, the fireplace or the stairs (RoomLayout.h
// tells which regions and where their tags go). A room is a scene with the room layers ("Back", "Scene1", ...); a room
// added to the description gets its picture without art code of its own.

#include "Drawing.h"
#include "GameDescription.h"
#include "RoomLayout.h"

namespace gen {

// Gives every room a picture (a background resource of the room pictures' atlas) on a
// background layer "Room" behind its layers.
void addRoomPictures(GameDescription& g);
// The picture of the scene.
Drawing roomDrawing(const GameDescription& g, const SceneDesc& scene);
// The hotspots of the scene's framed regions with their tags, drawn over the room
// (RoomHotspots.cpp).
void drawHotspots(Drawing& d, const GameDescription& g, const SceneDesc& scene, const std::vector<PictureTag>& tags);

}  // namespace gen
