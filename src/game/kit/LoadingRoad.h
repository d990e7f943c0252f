#pragma once
// The loading scenes between the title, the story and the rooms: the tables that say
// which texture atlases a scene needs and which actors to queue for the next scene, the
// way a loading scene leaves for its target without ever stranding the player, and the
// "Loading..." text in the lower-right corner.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/kit/SceneLookup.h"

namespace com::quentyl::graphics {
class G;
}

namespace scripts::kit {

// One row of a loading scene's atlas table: the target scene's exact name, the atlases
// to mark for loading (in this order) and the actor types to queue for the next scene.
struct AtlasRow {
  std::string_view scene;
  std::vector<int32_t> atlases;
  std::vector<int32_t> actorTypes;
};
using AtlasTable = std::vector<AtlasRow>;

// The atlases that each scene of the house needs, by the scene's exact name: the table
// of the loading scenes that show "Loading..." (after a close-up and after the intro).
// Rows of scenes this game does not hold are kept: their atlases are marked all the same.
const AtlasTable& sceneAtlases();
// The first row named exactly `name` (letter case included); null when none is.
const AtlasRow* atlasRowFor(const AtlasTable& table, const std::string& name);
// Marks the row's atlases for loading at the next scene load and queues its actor types
// at (0, 0) on the front layer of the next scene; without a row nothing is marked.
void prepareNextScene(const AtlasRow* row);

// Leaves a loading scene for the scene `target` (named `name`). When the game does not
// hold that scene, it traces "Scene does not exist: <name>" and goes back to the scene
// named by Current_Scene instead, or, when that is no scene of the game either (or is
// the loading scene itself), to the title screen.
void leaveLoadingScene(std::optional<int32_t> target, const std::string& name, const TransitionPtr& leave,
                       const TransitionPtr& enter);

// The loading text's next dots: "Loading", "Loading.", "Loading..", "Loading..." and
// back to "Loading"; any other text stays as it is.
std::string nextLoadingDots(const std::string& text);
// Draws the text in font 39 with its right edge 3 units left of the stage's right edge
// and its bottom 3 units above the stage's bottom.
void drawLoadingText(com::quentyl::graphics::G& g, const std::string& text);

}  // namespace scripts::kit
