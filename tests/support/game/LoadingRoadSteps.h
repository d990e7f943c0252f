#pragma once
// Steps of the loading road's tests: entering a loading scene with the road's
// attributes set, stepping until a given scene runs, and a loader's target cases.

#include <gtest/gtest.h>

#include <string>

#include "engine/models/Scene.h"
#include "support/game/GameHarness.h"

namespace game_testing {

inline int32_t sceneNow(GameHarness& game) { return game.engine().scene ? game.engine().scene->ID : 0; }

// Steps until the running scene is `scene` (at most `ms`); the stamp of the frame that
// loaded it, whose step runs right after the scene's init.
inline double stepUntilIn(GameHarness& game, int32_t scene, double ms = 3000) {
  for (double end = game.now() + ms; game.now() < end; game.step())
    if (sceneNow(game) == scene) return game.now();
  ADD_FAILURE() << "scene " << scene << " was not reached; running " << sceneNow(game);
  return -1;
}

// Sets the road's attributes, then enters `scene`.
inline void enterWith(GameHarness& game, int32_t scene, const rt::Value& nextScene,
                      const rt::Value& currentScene = rt::Value()) {
  game.setAttribute("Next_Scene", nextScene);
  game.setAttribute("Current_Scene", currentScene);
  game.enter(scene);
}

// A loader's target: the road's attributes, the scene the player reaches, and whether
// the target is traced as no scene of the game.
struct LoaderCase {
  const char* nextScene;
  const char* currentScene;
  int32_t reached;
  bool traced;
};

// Enters the loader with the case's attributes, steps until the case's scene runs and
// checks the trace of a target the game does not hold.
inline void reachThroughLoader(GameHarness& game, int32_t loader, const LoaderCase& c) {
  enterWith(game, loader, c.nextScene, c.currentScene);
  stepUntilIn(game, c.reached);
  EXPECT_EQ(game.traces.contains(std::string("Scene does not exist: ") + c.nextScene), c.traced);
}

}  // namespace game_testing
