#pragma once
// Draws a display tree with OpenGL: quads and meshes are batched (one draw call per
// run of the same texture, blend and colour state), with alpha, colour transforms,
// colour-matrix filters, scroll rectangles (scissor boxes) and blend modes. A frame
// draws into whatever framebuffer is bound when it starts; render callbacks run at
// their place in display order, with the batch flushed before and the renderer's
// GL state restored after (the framebuffer a callback binds is kept, so a callback
// can redirect the rest of the frame). One renderer belongs to the window's GL
// context.

#include <cstdint>
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Rectangle.h"

namespace platform {

class DisplayObject;
class Stage;

struct FrameStats {
  uint32_t drawCalls = 0;       // glDrawElements issued
  uint32_t vertices = 0;        // vertices submitted
  uint32_t textureUploads = 0;  // textures (re)uploaded from CPU pixels
  uint32_t callbacks = 0;       // render callbacks run
  double cpuSeconds = 0;        // thread CPU time spent in the render call
  double glSeconds = 0;         // of which in GL submission (uploads and draw calls)
};

class Renderer {
 public:
  // Needs a current GL context; the window creates its renderer.
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer of the live context, or null.
  static Renderer* current();

  // Clears the bound framebuffer to the stage colour and draws the stage at its size.
  void renderStage(Stage& stage);
  // Draws a tree into the bound framebuffer with a viewport of width by height,
  // without clearing.
  void render(const DisplayObject& root, int32_t width, int32_t height);
  // Draws a tree (without its own transform, colour transform and blend mode) or a
  // bitmap into a bitmap's pixels, through the matrix; reads the result back.
  void drawToBitmap(BitmapData& target, const DisplayObject* source, const BitmapDataPtr& sourceBitmap,
                    const Matrix* matrix, const ColorTransform* ct, BlendMode blend, const Rectangle* clipRect,
                    bool smoothing);

  // Counts of the last frame (renderStage, render or drawToBitmap).
  const FrameStats& lastFrame() const { return stats_; }

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  FrameStats stats_;
  bool inFrame_ = false;
};

}  // namespace platform
