#pragma once
// One full-screen post-processing pass, as the engine's list of passes sees it: the
// pass it renders into (null: the screen), capturing a frame into the pass, and
// rebuilding its render target for a new window size. It has no shader program and
// draws nothing: capture and rebuild only count the engine's calls.

#include <memory>

#include "platform/display/Sprite.h"

namespace com::quentyl::graphics::shaders {

class PostProcess : public platform::Sprite {
  RT_OBJECT(PostProcess)
 public:
  PostProcess() = default;

  // Called before the frame's picture is drawn, to render it into the pass, and after
  // a resize; both only count the calls.
  virtual void capture() { ++captureCount; }
  virtual void rebuild() { ++rebuildCount; }

  std::shared_ptr<PostProcess> renderTo;
  // How many times the engine armed or rebuilt the pass.
  int32_t captureCount = 0;
  int32_t rebuildCount = 0;
};

using PostProcessPtr = std::shared_ptr<PostProcess>;

}  // namespace com::quentyl::graphics::shaders
