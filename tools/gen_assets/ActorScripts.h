#pragma once
// The actor types of the game's actor-script table (kit::ACTOR_SCRIPTS) in the sample
// game: each type with its events script, and the scenes that place them.

#include <string>

#include "GameDescription.h"

namespace gen {

// Scene 9870 "Sample_ActorScripts": one actor of every type of the table.
constexpr int kActorScriptsScene = 9870;
// Scene 9871 "Sample_Creatures": one actor of each creature and scenery type with a
// script of its own, showing the animations its script names; scene 9872
// "Sample_CreatureStage": the same layers with no actor, where tests create them.
constexpr int kCreaturesScene = 9871;
constexpr int kCreatureStageScene = 9872;

// Gives every type of the table its events behaviour "scripts.ActorEvents_<id>" (a
// placeholder type where the game data has none yet) and adds scene 9870. Runs after
// every other part, so that the types the other parts draw keep their looks.
void addActorScripts(GameDescription& g);
// Scenes 9871 and 9872, and the animations of the creature and scenery types. Runs after
// addActorScripts.
void addCreatureScenes(GameDescription& g);

// The name a placeholder of the actor type takes: what the table says the actor is
// ("the coat on the hall floor" -> "Coat"), or the fallback for a type not in it.
std::string placeholderName(int typeId, const std::string& fallback);

}  // namespace gen
