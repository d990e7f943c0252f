#pragma once
// The test-only switches of the start road, read from the environment in this one
// place, so that end-to-end checks can drive the real binary. Without the variables
// every hook does nothing.
//   PL_FAULT=before-window  an error before the window is requested (message box, exit -1)
//   PL_FAULT=start          an error at the end of the start callback (standard error, exit 1)
//   PL_FAULT=frame          an error in the first frame event (standard error, exit 1)
//   PL_FAULT=stuck-frame    the first frame event never returns (only a signal ends the run)
//   PL_START_SCENE=<id>     the engine enters this scene first instead of the project
//                           tables' first scene (a look at a scene the game reaches only
//                           later, or never, like the sample showcases)

#include "platform/display/Stage.h"

namespace app {

class TestHooks {
 public:
  static constexpr const char* FAULT = "PL_FAULT";
  static constexpr const char* START_SCENE = "PL_START_SCENE";

  // Before the window is requested: PL_FAULT=before-window raises a text error.
  static void beforeWindow();
  // In the start callback once the stage exists, before the game starts: arms the frame
  // faults on the stage and applies the start scene.
  static void beforeStart(platform::Stage& stage);
  // At the end of the start callback: PL_FAULT=start raises a text error.
  static void afterStart();

  // A whole decimal number in PL_START_SCENE replaces the tables' first scene; anything
  // else leaves it.
  static void applyStartScene();
};

}  // namespace app
