#pragma once
// Turns a GameDescription into the files of the game data.

#include <string>

#include "AssetWriter.h"
#include "GameDescription.h"
#include "XmlWriter.h"

namespace gen {

// The image sets and their scales.
struct ImageSet {
  const char* folder;
  double scale;
};
inline constexpr ImageSet kImageSets[] = {{"1x", 1}, {"1.5x", 1.5}, {"2x", 2}, {"3x", 3}, {"4x", 4}};

// Everything, in a fixed order.
void writeGame(const GameDescription& game, AssetWriter& out);

// The parts (DataFiles.cpp, SceneFiles.cpp, ArtFiles.cpp).
std::string gameXml(const GameDescription& game);
std::string resourcesXml(const GameDescription& game);
std::string scenesXml(const GameDescription& game);
std::string behaviorsXml(const GameDescription& game);
std::string sceneXml(const SceneDesc& scene);
// The behaviour values of an actor type or a scene.
void writeSnippets(XmlWriter& x, const std::vector<SnippetDesc>& snippets);
// The binary tile file: one record per tile layer (empty when the scene has none).
std::string sceneTiles(const SceneDesc& scene);
void writeArt(const GameDescription& game, AssetWriter& out);

}  // namespace gen
