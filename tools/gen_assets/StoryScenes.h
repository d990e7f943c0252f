#pragma once
// The loading road, the intro slides, the journal and the end screens of the sample
// game: their layers, placed actors, regions and scene scripts, the actor types they
// create or queue, and the game attributes they read.

#include <string>
#include <vector>

#include "DescriptionEdits.h"
#include "GameDescription.h"

namespace gen {

// Scenes 107 and 108 (between rooms) and 111 and 112 (after the intro or a slot load),
// and placeholders of the room actor types the loading tables queue.
void addLoadingScenes(GameDescription& g);
// Scenes 43 to 46.
void addIntroSlides(GameDescription& g);
// Scene 50 and the journal's page attributes.
void addJournalScene(GameDescription& g);
// Scene 15 and GameOverHint.
void addGameOverScene(GameDescription& g);
// Scene 116.
void addPreviewEndScene(GameDescription& g);
// The end screens' cursor (type 1162) and their dimmed backdrop (scene actor 1).
constexpr int kEndBackdropType = 9970;
void addEndScreenTypes(GameDescription& g);
// Scene 114.
void addWarningScene(GameDescription& g);

// ---- Shared by the files above ----
// The scene's layers, frontmost first. A story screen shows no name tag: a player sees
// only its own texts and pictures.
void setStoryLayers(SceneDesc& s, const std::vector<std::string>& frontToBack);
int storyLayer(const SceneDesc& s, const std::string& name);
// A placeholder actor type with a sprite of its own: one frame per named animation,
// labelled ("plain" overlays are one flat colour). Nothing is added when the game
// data holds the type already.
void addStoryType(GameDescription& g, int typeId, const std::string& name, int width, int height, uint32_t color,
                  const std::vector<std::string>& animations = {"Animation 0"}, bool plain = false);

}  // namespace gen
