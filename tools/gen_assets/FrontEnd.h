#pragma once
// The front end of the sample game: the boot splash (scene 61), the title screen
// (scene 42) with its scenery, menu buttons, option boxes, prompt buttons and panel
// layers, the loading scenes 48 and 49, and the game attributes the front end reads
// and restores.

#include <string>
#include <vector>

#include "AtlasIds.h"
#include "DescriptionEdits.h"
#include "GameDescription.h"

namespace gen {

// Scene 61 "Intro_Screen1": the layers "Scene1" to "Scene3" and the logo (scene actor 2).
void addBootSplash(GameDescription& g);
// Scene 42 "Title_Screen01": the scenery and menu layers, the tile layer "Tiles", the
// scene actor 1 and the actor types the title creates.
void addTitleScreen(GameDescription& g);
// Scenes 48 "Scene_Loading" and 49 "Scene_Loading2" between a room and a puzzle
// close-up, with their scripts.
void addPuzzleLoadingScenes(GameDescription& g);

// ---- Shared by the files above ----
// A placeholder actor type with a labelled sprite of its own in the atlas, one frame per
// named animation; with a script, its event script "scripts.ActorEvents_<id>" is
// attached.
void addFrontEndType(GameDescription& g, int typeId, const std::string& name, int width, int height, uint32_t color,
                     const std::vector<std::string>& animations, bool scripted, int atlas);

// The splash's pictures load with the first scene's atlas; the title's are read when
// the title creates them, so that the start decodes none of them.
constexpr int kSplashAtlas = kIntroAtlas;
constexpr int kTitleAtlas = kRoomsAtlas;

}  // namespace gen
