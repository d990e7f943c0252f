/*
 * Packs images into square pages by shelves: rows stacked down from the top of a page, each filled
 * left to right, with freed spans kept per shelf for reuse. place() gives an image's texture
 * handle a slot one pixel larger on each side and says whether its pixels must be uploaded. Each
 * page counts its live slots and is reset to just the white block when that count reaches zero.
 */
#include "platform/render/TextureAtlas.h"

#include <algorithm>

namespace platform::gl {

namespace {
// The atlas that releaseSlot frees into; its destructor clears it.
TextureAtlas* gLive = nullptr;
// Each atlas takes its own generation from 1, so 0 in a handle matches none.
uint64_t gNextGeneration = 1;
// A shelf is used for slots up to this much lower than itself, so tall shelves are
// not filled with small images.
int32_t shelfSlack(int32_t height) { return std::max(4, height / 4); }
}  // namespace

// whiteUV_ is the centre of the white block in page texture coordinates: half its side over the
// page size.
TextureAtlas::TextureAtlas(int32_t pageSize)
    : pageSize_(std::max(pageSize, 64)),
      generation_(gNextGeneration++),
      whiteUV_(static_cast<float>(kWhiteSize) * 0.5f / static_cast<float>(pageSize_)) {}

TextureAtlas::~TextureAtlas() {
  if (gLive == this) gLive = nullptr;
}

TextureAtlas* TextureAtlas::live() { return gLive; }

void TextureAtlas::makeLive(TextureAtlas* atlas) { gLive = atlas; }

void TextureAtlas::releaseSlot(TextureHandle& t) {
  if (t.atlasPage >= 0 && gLive && gLive->generation_ == t.atlasGeneration)
    gLive->free(t.atlasPage, t.atlasX - 1, t.atlasY - 1, t.atlasWidth + 2);
  t.atlasPage = -1;
  t.atlasGeneration = 0;
  // Dirty, so the next place uploads the pixels again.
  t.atlasDirty = true;
}

void TextureAtlas::resetPage(Page& p) {
  p.shelves.clear();
  // The white block sits on a shelf of its own height at the corner.
  p.shelves.push_back(Shelf{0, kWhiteSize, kWhiteSize, {}});
  p.top = kWhiteSize;
  p.live = 0;
}

bool TextureAtlas::allocateOn(Page& p, int32_t w, int32_t h, int32_t& x, int32_t& y) {
  for (auto& shelf : p.shelves) {
    // A shelf takes heights from h up to h plus the slack: for h = 40, shelves 40 to 50 high; for
    // h = 8, 8 to 12.
    if (shelf.height < h || shelf.height > h + shelfSlack(h)) continue;
    // First fit among freed spans; what is left of a span stays free.
    for (size_t i = 0; i < shelf.free.size(); ++i)
      if (shelf.free[i].width >= w) {
        x = shelf.free[i].x;
        y = shelf.y;
        Slot rest{shelf.free[i].x + w, shelf.free[i].width - w};
        if (rest.width > 0)
          shelf.free[i] = rest;
        else
          shelf.free.erase(shelf.free.begin() + static_cast<long>(i));
        return true;
      }
    // Otherwise the slot goes after the shelf's used width.
    if (shelf.used + w <= pageSize_) {
      x = shelf.used;
      y = shelf.y;
      shelf.used += w;
      return true;
    }
  }
  // A new shelf is exactly h high, opened at the page's top.
  if (p.top + h > pageSize_ || w > pageSize_) return false;
  p.shelves.push_back(Shelf{p.top, h, w, {}});
  x = 0;
  y = p.top;
  p.top += h;
  return true;
}

bool TextureAtlas::allocate(int32_t w, int32_t h, int32_t& page, int32_t& x, int32_t& y) {
  for (size_t i = 0; i < pages_.size(); ++i)
    if (allocateOn(pages_[i], w, h, x, y)) {
      page = static_cast<int32_t>(i);
      return true;
    }
  // A new page starts with its white block before the slot is sought.
  if (static_cast<int32_t>(pages_.size()) >= kMaxPages) return false;
  pages_.emplace_back();
  resetPage(pages_.back());
  page = static_cast<int32_t>(pages_.size()) - 1;
  return allocateOn(pages_.back(), w, h, x, y);
}

void TextureAtlas::free(int32_t page, int32_t x, int32_t y, int32_t w) {
  if (page < 0 || page >= static_cast<int32_t>(pages_.size())) return;
  Page& p = pages_[static_cast<size_t>(page)];
  for (auto& shelf : p.shelves)
    if (shelf.y == y) {
      shelf.free.push_back(Slot{x, w});
      break;
    }
  // Freed spans are not merged; once the last slot goes, the whole page is reset.
  if (--p.live <= 0) resetPage(p);
}

bool TextureAtlas::place(const BitmapData& image, AtlasPlace& out, bool& upload) {
  TextureHandle& t = image.texture();
  const int32_t w = image.width(), h = image.height();
  const bool mine = t.atlasPage >= 0 && t.atlasGeneration == generation_;
  // A resized image loses its slot and gets a new one below.
  if (mine && (t.atlasWidth != w || t.atlasHeight != h)) releaseSlot(t);  // resized: place again
  if (!(t.atlasPage >= 0 && t.atlasGeneration == generation_)) {
    if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide || w + 2 > pageSize_ || h + 2 > pageSize_)
      return false;
    int32_t page = -1, x = 0, y = 0;
    // The slot includes a one-pixel border on each side; the image sits at x+1, y+1.
    if (!allocate(w + 2, h + 2, page, x, y)) return false;
    ++pages_[static_cast<size_t>(page)].live;
    t.atlasPage = page;
    t.atlasX = x + 1;
    t.atlasY = y + 1;
    t.atlasWidth = w;
    t.atlasHeight = h;
    t.atlasGeneration = generation_;
    t.atlasDirty = true;
  }
  out = AtlasPlace{t.atlasPage, t.atlasX, t.atlasY, w, h};
  // The upload is reported once: later calls return false until the handle is marked dirty again.
  upload = t.atlasDirty;
  t.atlasDirty = false;
  return true;
}

int32_t TextureAtlas::placedCount() const {
  int32_t n = 0;
  for (auto& p : pages_) n += p.live;
  return n;
}

}  // namespace platform::gl
