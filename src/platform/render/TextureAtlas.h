#pragma once
// Packs the images that are drawn into shared pages (square textures), so that
// quads and tiles of many images go to the GPU in one draw call. Knows nothing of GL:
// it decides where each image lives and which images must be copied into their page;
// the GL backend owns the page textures. Private to the platform layer.
//
// An image gets a slot with a one-pixel border (a copy of its edge pixels, so that
// smooth sampling at the edge reads the image's own colours) on a shelf of a page;
// its place is remembered in its TextureHandle. Images larger than kMaxImageSide, and
// images once pages are full, keep textures of their own. A page whose images are
// all gone is emptied for reuse. Each page keeps a white block at its corner, where
// solid colours sample, so that shapes join the batch of the page's images.

#include <cstdint>
#include <vector>

#include "platform/display/BitmapData.h"

namespace platform::gl {

struct AtlasPlace {
  int32_t page = -1;
  // The image's corner and size in the page, in pixels.
  int32_t x = 0, y = 0, width = 0, height = 0;
};

class TextureAtlas {
 public:
  static constexpr int32_t kMaxImageSide = 1024;
  static constexpr int32_t kMaxPages = 8;
  // The white block of every page: kWhiteSize pixels square at the corner.
  static constexpr int32_t kWhiteSize = 4;

  // pageSize: the side of every page (at most the GPU's texture size).
  explicit TextureAtlas(int32_t pageSize);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // The atlas of the live GL context (the renderer's backend makes its own live), or
  // null.
  static TextureAtlas* live();
  static void makeLive(TextureAtlas* atlas);
  // Frees the slot a handle holds in the live atlas (called when the handle is
  // released); a slot of an atlas that is gone is simply forgotten.
  static void releaseSlot(TextureHandle& handle);

  // The image's place, packing it on first use; false when it keeps its own texture.
  // `upload` is set when its pixels must be copied into the page (new or changed).
  bool place(const BitmapData& image, AtlasPlace& out, bool& upload);
  int32_t pageSize() const { return pageSize_; }
  int32_t pageCount() const { return static_cast<int32_t>(pages_.size()); }
  // The texture coordinate of the page's white block.
  float whiteU() const { return whiteUV_; }
  // Images placed now (tests and benchmarks).
  int32_t placedCount() const;

 private:
  struct Slot {
    int32_t x, width;  // along the shelf, border included
  };
  struct Shelf {
    int32_t y, height, used;
    std::vector<Slot> free;
  };
  struct Page {
    std::vector<Shelf> shelves;
    int32_t top = 0;  // first free row below the shelves
    int32_t live = 0;
  };

  bool allocate(int32_t w, int32_t h, int32_t& page, int32_t& x, int32_t& y);
  bool allocateOn(Page& p, int32_t w, int32_t h, int32_t& x, int32_t& y);
  void free(int32_t page, int32_t x, int32_t y, int32_t w);
  void resetPage(Page& p);

  int32_t pageSize_;
  uint64_t generation_;
  float whiteUV_;
  std::vector<Page> pages_;
};

}  // namespace platform::gl
