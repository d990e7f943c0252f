#pragma once
// The states in which the game's clickable actors ignore the pointer, tested the same
// way everywhere (a game attribute that holds no value counts as false).

namespace scripts::kit {

bool enginePaused();
bool sceneTransitioning();
// Neither the examine view nor a cut-scene is active (Examining, Cutscene).
bool noExamineOrCutscene();
// The game runs: not paused, no scene transition, no examine view, no cut-scene.
bool gameIdle();

}  // namespace scripts::kit
