#pragma once
// The test-only switches of the start road, read from the environment in this one
// place, so that end-to-end checks can drive the real binary. Without the variables
// every hook does nothing.
//   PL_FAULT=before-window  an error before the window is requested (message box, exit -1)
//   PL_FAULT=start          an error at the end of the start callback (standard error, exit 1)
//   PL_FAULT=frame          an error in the first frame event (standard error, exit 1)
//   PL_FAULT=stuck-frame    the first frame event traces "Test hook: the frame is stuck"
//                           and never returns (only a signal ends the run)
//   PL_FAULT=stuck-start    the start callback traces "Test hook: the start is held" once
//                           the window and the stage exist, and never returns
//   PL_TRACE_FRAMES=1       every frame event traces "Test hook: frame <n>" (n from 1)
//                           before the game's own frame work, so that a check can wait
//                           for frames to pass rather than for time
//   PL_TRACE_DRAWN=1        every frame event traces "Test hook: drawn <d> of <n> frames":
//                           the frames drawn and shown so far (frames that showed what
//                           the window showed are not drawn) of the frame events so far
//   PL_FRAME_MS=<ms>        frame events are held to <ms> milliseconds on average (10 to
//                           1000), so the game runs at about 1000 / <ms> frames a second,
//                           each frame running several fixed steps; the frames are
//                           uneven, as on a loaded machine: they cycle through 1/2, 1/2,
//                           5/2, 1/2 and 1 times <ms>, so that at 100 one frame in five
//                           stalls past the engine's 200 ms cap on a frame's time
//   PL_START_SCENE=<id>     the engine enters this scene first instead of the project
//                           tables' first scene (a look at a scene the game reaches only
//                           later, or never, like the sample showcases)
//   PL_RANDOM=<fraction>    every random draw gives this fraction of [0, 1), so that a
//                           check meets the game's chances decided (0: every roll of
//                           randomInt(low, high) gives low)

#include "platform/display/Stage.h"

namespace app {

class TestHooks {
 public:
  static constexpr const char* FAULT = "PL_FAULT";
  static constexpr const char* START_SCENE = "PL_START_SCENE";
  static constexpr const char* TRACE_FRAMES = "PL_TRACE_FRAMES";
  static constexpr const char* TRACE_DRAWN = "PL_TRACE_DRAWN";
  static constexpr const char* RANDOM = "PL_RANDOM";
  static constexpr const char* FRAME_MS = "PL_FRAME_MS";

  // Before the window is requested: PL_FAULT=before-window raises a text error.
  static void beforeWindow();
  // In the start callback once the stage exists, before the game starts: arms the frame
  // faults and the frame trace on the stage, applies the start scene, and holds the
  // start.
  static void beforeStart(platform::Stage& stage);
  // PL_TRACE_FRAMES=1, PL_TRACE_DRAWN=1: traces each frame event of the stage from now on.
  static void traceFrames(platform::Stage& stage);
  // PL_FRAME_MS=<ms>: holds the frame events of the stage to that length on average.
  static void slowFrames(platform::Stage& stage);
  // At the end of the start callback: PL_FAULT=start raises a text error.
  static void afterStart();

  // A whole decimal number in PL_START_SCENE replaces the tables' first scene; anything
  // else leaves it.
  static void applyStartScene();
  // A number of [0, 1) in PL_RANDOM fixes every random draw to it; anything else leaves
  // the draws free.
  static void applyRandom();
};

}  // namespace app
