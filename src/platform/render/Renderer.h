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
  bool unchanged = false;       // the frame showed what the window shows: nothing was submitted
  bool covered = false;         // an opaque layer over the whole target hid what lay under it
  // The part of the target drawn, from the top left: all of it, or (renderFrame into a
  // back buffer that keeps the picture) the part where the picture changed.
  int32_t drawnX = 0, drawnY = 0, drawnWidth = 0, drawnHeight = 0;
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
  // What an opaque full-screen layer covers is left out (its pixels would not show).
  void renderStage(Stage& stage);
  // The window's frame: draws the stage as renderStage does, into the window's own
  // framebuffer, unless the frame would show exactly what the window shows already (the
  // same draw list, textures and clear colour as the last frame drawn). Then nothing is
  // submitted and it returns false: the window must not be swapped. Frames with render
  // callbacks (their GL work is their own), and frames drawn while another framebuffer
  // is bound, are always drawn.
  bool renderFrame(Stage& stage);
  // The window's picture can no longer be trusted (exposed, resized, shown again): the
  // next frame is drawn.
  void forgetPresented();
  // The window's buffers were swapped: its back buffer no longer holds the picture.
  void swapped() { backHoldsPicture_ = false; }
  // The window shows frames without swapping (Window::present), so its back buffer
  // keeps the picture: a frame of renderFrame that changes only part of it (the same
  // commands, some vertices moved or recoloured) redraws only that part.
  void keepBackBuffer(bool keep) { keepBack_ = keep; }
  // Before the window's back buffer is read: draws the picture shown again when a frame
  // left unchanged since a swap left the back buffer without it.
  void restoreBackBuffer();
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
  // Draws the stage; with skipUnchanged returns false, drawing nothing, for a frame
  // that shows what the window shows.
  bool drawStage(Stage& stage, bool skipUnchanged);

  std::unique_ptr<Impl> impl_;
  FrameStats stats_;
  bool inFrame_ = false;
  bool backHoldsPicture_ = false;
  bool keepBack_ = false;
};

}  // namespace platform
