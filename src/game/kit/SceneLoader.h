#pragma once
// The loader of the second loading scenes (112 after the intro or a slot load, 49 after
// a puzzle close-up): it enters the room that Next_Scene names through a fixed table
// from scene names to scene ids, with a 0.2 s fade-out and a 0.5 s fade-in. A name
// without a row goes by the game's scene list, and a scene the game does not hold
// leaves for Current_Scene or the title (see leaveLoadingScene).

#include <cstdint>
#include <optional>
#include <string>

namespace scripts::kit {

// The scene id of the loader table's first row of exactly that name.
std::optional<int32_t> loaderTableId(const std::string& nextScene);
// One run of the loader: leaves for the scene that Next_Scene names, unless a scene
// transition runs already.
void loadNextScene();

}  // namespace scripts::kit
