#pragma once
// Test-only: the environment variable PL_START_SCENE names the scene the engine enters
// first instead of the project tables' initial scene, so that end-to-end checks can
// look at a scene the game reaches only later (or never, like the sample showcases).
// Without the variable nothing changes.

namespace app {

class StartSceneOverride {
 public:
  static constexpr const char* VARIABLE = "PL_START_SCENE";
  // Overrides the first scene when the variable holds a whole decimal number.
  static void apply();
};

}  // namespace app
