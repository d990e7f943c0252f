#pragma once
// What one frame (or part of it, up to a render callback) asks the GPU to draw:
// transformed vertices, indices and draw commands with their state. Built by the
// display walker without GL; submitted by the GL backend. Private to the platform layer.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/BlendMode.h"
#include "platform/display/ColorMatrix.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Graphics.h"

namespace platform::gl {

// An affine colour map on unpremultiplied colour in 0..1 units: out = m * in + o,
// channels in the order red, green, blue, alpha.
struct ColorAffine {
  double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  double o[4] = {0, 0, 0, 0};

  static ColorAffine fromTransform(const ColorTransform& ct, double alpha);
  static ColorAffine fromMatrix(const ColorMatrix& cm);
  // this = this after inner (inner applied first).
  ColorAffine then(const ColorAffine& inner) const;
  // Diagonal with multipliers in 0..1 and no offsets: foldable into vertex colours.
  bool isSimple() const;
  bool isIdentity() const;
};

// A scissor box in target pixels, origin at the top left.
struct ScissorBox {
  bool on = false;
  int32_t x = 0, y = 0, w = 0, h = 0;
  bool operator==(const ScissorBox& o) const {
    return on == o.on && (!on || (x == o.x && y == o.y && w == o.w && h == o.h));
  }
};

struct DrawCommand {
  BitmapDataPtr texture;  // null: a solid colour, or the atlas page below
  int32_t page = -1;      // an atlas page (TextureAtlas) instead of the texture
  BlendMode blend = BlendMode::Normal;
  bool smooth = false;
  bool repeat = false;
  bool simple = true;  // colour folded into vertices; otherwise the matrix below
  float mat[16] = {};  // column-major colour matrix
  float off[4] = {};
  ScissorBox scissor;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  // Bounds of the command's vertices in target pixels (for blends that read the target).
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Grows a vector without zeroing what it adds: the walker writes every element.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitializedAllocator<U>;
  };
  using std::allocator<T>::allocator;
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
};

struct DrawList {
  std::vector<MeshVertex, UninitializedAllocator<MeshVertex>> vertices;
  std::vector<uint32_t, UninitializedAllocator<uint32_t>> indices;
  std::vector<DrawCommand> commands;
  // Images to copy into their atlas pages before the commands are drawn.
  std::vector<BitmapDataPtr> uploads;
  // The last quad that fills the whole target with opaque pixels in normal blending,
  // which hides everything drawn before it: its command, and its first index.
  int32_t coverCommand = -1;
  uint32_t coverIndex = 0;
  void clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    uploads.clear();
    coverCommand = -1;
  }
  bool empty() const { return commands.empty(); }
  // Leaves out what the cover hides: the commands before it, and the part of its own
  // command before the quad. Returns whether there was a cover (the target's earlier
  // contents, its clear included, do not show then).
  bool dropCovered() {
    if (coverCommand < 0 || coverCommand >= static_cast<int32_t>(commands.size())) return false;
    commands.erase(commands.begin(), commands.begin() + coverCommand);
    DrawCommand& c = commands.front();
    c.indexCount -= coverIndex - c.firstIndex;
    c.firstIndex = coverIndex;
    coverCommand = -1;
    return true;
  }
};

// Blends that GL's fixed blending cannot do exactly; they read the target in the shader.
inline bool readsTarget(BlendMode m) {
  switch (m) {
    case BlendMode::Difference:
    case BlendMode::Overlay:
    case BlendMode::HardLight:
    case BlendMode::Lighten:
    case BlendMode::Darken:
    case BlendMode::Invert: return true;
    default: return false;
  }
}

}  // namespace platform::gl
