#pragma once
// The tiles of the sample game: tileset 936 (the panel frame of the title, pause and
// save menus), the room tileset, and a tiled room that shows them (TiledRoom.cpp).

#include "GameDescription.h"

namespace gen {

constexpr int kMenuTileset = 936;
constexpr int kRoomTileset = 9301;
constexpr int kBlocksFormat = 2;
constexpr int kTiledRoomScene = 9810;

// The two tilesets and the "Blocks" autotile format.
void addTileResources(GameDescription& g);
// Scene 9810 "Tiled_Room", two screens wide: autotiled walls, animated candles on the
// first screen and a torch on the second, a solid floor and a lantern standing on it.
void addTiledRoom(GameDescription& g);

}  // namespace gen
