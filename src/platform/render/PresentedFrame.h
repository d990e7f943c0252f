#pragma once
// What the window shows: the draw list of the last frame drawn into it, with the rest
// that decides its pixels (the target's size, the clear colour, the textures' contents).
// A new frame whose list is the same shows the same pixels, so the renderer submits
// nothing for it and the window is not swapped. The list is kept as it was submitted,
// so that the picture can be drawn again into a back buffer that a swap left undefined.
// Knows nothing of GL. Private to the platform layer.

#include <cstdint>

#include "platform/render/DrawList.h"

namespace platform::gl {

// What a frame draws besides its list.
struct FrameSetup {
  int32_t width = 0;
  int32_t height = 0;
  uint32_t clearColor = 0;
  bool cleared = true;  // false when an opaque cover made the clear needless
  // The textures' content generation (GLBackend::contentGeneration) before the list's
  // uploads: any texture written since the last frame changes it.
  uint64_t textures = 0;
  bool operator==(const FrameSetup& o) const {
    return width == o.width && height == o.height && clearColor == o.clearColor && cleared == o.cleared &&
           textures == o.textures;
  }
};

// Whether submitting the list uploads pixels: images for the atlas, or own textures
// that are new or changed.
bool uploadsPixels(const DrawList& list);

class PresentedFrame {
 public:
  // How a frame with this setup and list differs from the one shown.
  enum class Change {
    None,  // it shows the same pixels
    Part,  // only the pixels of `area` differ
    Whole  // anything may differ
  };
  // None when it draws the same commands (textures, atlas pages, blends, filters, colour
  // matrices, scissor boxes, index ranges) over the same vertices and indices, with
  // the same textures: images waiting for their copy into the atlas, and textures whose
  // pixels changed since their upload, make it differ.
  // Part when the frame draws the same commands with the same textures over vertices
  // of which some differ: the area is then the bounds, before and after, of every
  // triangle drawn with a vertex that differs, in whole target pixels (None when they
  // all lie outside the target).
  Change compare(const FrameSetup& setup, const DrawList& list, ScissorBox& area) const;
  // The frame just submitted is what the window shows now; takes the list's contents
  // (the list is left empty). `textures` is the content generation after the submission.
  void remember(const FrameSetup& setup, DrawList& list, uint64_t textures);
  // The window's picture is not known (drawn by other means, exposed, resized).
  void forget();
  bool known() const { return known_; }
  const FrameSetup& setup() const { return setup_; }
  const DrawList& list() const { return list_; }

 private:
  bool known_ = false;
  FrameSetup setup_;
  DrawList list_;
};

}  // namespace platform::gl
