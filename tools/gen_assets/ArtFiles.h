#pragma once
// The writers of the game data's pictures and fonts (ArtFiles.cpp calls them in turn);
// pictures are queued in the cache, which writes them when it is flushed.

#include "ArtWriting.h"
#include "GameDescription.h"

namespace gen {

// Every animation of every sprite (ActorArt.cpp).
void writeSprites(const GameDescription& g, PngCache& cache);
// Every frame of every background: room pictures, scene name tags, backdrops
// (BackgroundArt.cpp).
void writeBackgrounds(const GameDescription& g, PngCache& cache);
// A tileset's sheet and the images of its animated tiles and autotiles (TileArt.cpp).
void writeTileset(const TilesetDesc& t, const GameDescription& g, PngCache& cache);
// Every font in every image set, and the default font (FontArt.cpp).
void writeFonts(const GameDescription& g, AssetWriter& out);

}  // namespace gen
