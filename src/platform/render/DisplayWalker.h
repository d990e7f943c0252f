#pragma once
// Walks a display tree in display order and turns it into a draw list: world
// transforms, accumulated colour, inherited blend, scroll-rectangle scissor boxes,
// culling of content outside the target, and render callbacks at their place.
// Knows nothing of GL. Private to the platform layer.

#include <functional>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextureAtlas.h"

namespace platform::gl {

struct WalkTarget {
  int32_t width = 0;
  int32_t height = 0;
};

class DisplayWalker {
 public:
  // runCallback is called for each render callback: it must submit the list first.
  // With an atlas, images and tiles are drawn from its pages where they fit, and solid
  // colours join the batch of the page before them.
  DisplayWalker(DrawList& list, WalkTarget target, std::function<void(const DisplayObject&)> runCallback,
                TextureAtlas* atlas = nullptr)
      : list_(list), target_(target), runCallback_(std::move(runCallback)), atlas_(atlas) {}

  // The root object with its own state, under the given outer transform.
  void walk(const DisplayObject& root, const Matrix& outer);
  // The root's content and children only: its own transform, colour, filter and blend
  // are replaced by the given ones (drawing into a bitmap).
  void walkContent(const DisplayObject& root, const Matrix& m, const ColorAffine& color, BlendMode blend,
                   const ScissorBox& scissor, bool forceSmooth);
  // One bitmap through the matrix.
  void drawBitmap(const BitmapDataPtr& bmp, const Matrix& m, const ColorAffine& color, BlendMode blend,
                  const ScissorBox& scissor, bool smooth);

 private:
  struct State {
    Matrix world;
    ColorAffine color;
    BlendMode blend = BlendMode::Normal;
    ScissorBox scissor;
  };
  void visit(const DisplayObject& o, const State& parent);
  void drawSelfAndChildren(const DisplayObject& o, const State& s);
  void emitMesh(const GraphicsMesh& mesh, const Rectangle& worldBounds, const State& s);
  void emitBitmap(const BitmapDataPtr& bmp, bool smooth, PixelSnapping snap, const State& s);
  bool outside(const Matrix& m, const Rectangle& local, const ScissorBox& sc) const;
  DrawCommand& commandFor(const BitmapDataPtr& tex, int32_t page, BlendMode blend, bool smooth, bool repeat,
                          const State& s, bool simple, const Rectangle& bounds);
  // The atlas page an image is drawn from (its place in `place`), or -1; queues the
  // copy into the page when the image is new there or changed.
  int32_t pageOf(const BitmapDataPtr& image, AtlasPlace& place);
  // The page whose batch a solid colour can join: the last command's, or -1.
  int32_t pageForSolid(BlendMode blend, bool simple, const State& s) const;
  // Whether the two triangles at the list's index `at` fill an axis-aligned rectangle
  // over the whole target with opaque vertex colours.
  bool fillsTarget(size_t at) const;
  // Records the two triangles at `at` of the last command as the frame's cover when
  // they hide all before them: opaque pixels (`opaque`) in normal blending, unclipped.
  void noteCover(size_t at, bool opaque, BlendMode blend, bool simple, const State& s);

  DrawList& list_;
  WalkTarget target_;
  std::function<void(const DisplayObject&)> runCallback_;
  TextureAtlas* atlas_;
  bool forceSmooth_ = false;
};

}  // namespace platform::gl
