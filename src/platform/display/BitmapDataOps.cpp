// Per-pixel operations of BitmapData: threshold, channel copy and colour transform.
#include <algorithm>
#include <cmath>

#include "platform/display/BitmapData.h"

namespace platform {

// The test compares whole masked 32-bit words as unsigned numbers, so alpha weighs most. For
// example, mask 0xFF000000, threshold 0x80000000 and ">" pass only pixels whose alpha is above
// 0x80.
uint32_t BitmapData::threshold(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                               std::string_view operation, uint32_t thresholdValue, uint32_t color, uint32_t mask,
                               bool copySource) {
  // The operation is read first, so an unknown one returns 0 before any pixel is touched or the
  // texture is marked changed.
  enum Op { Lt, Le, Gt, Ge, Eq, Ne } op;
  if (operation == "<")
    op = Lt;
  else if (operation == "<=")
    op = Le;
  else if (operation == ">")
    op = Gt;
  else if (operation == ">=")
    op = Ge;
  else if (operation == "==")
    op = Eq;
  else if (operation == "!=")
    op = Ne;
  else
    return 0;
  // Local copies, because clip adjusts the rectangle and point in place; when it finds nothing to
  // copy, the method returns 0.
  Rectangle src(sourceRect.x, sourceRect.y, sourceRect.width, sourceRect.height);
  Point dst(destPoint.x, destPoint.y);
  if (!clip(src, dst, source)) return 0;
  std::vector<uint32_t> copy;
  const uint32_t* sp = source.px().data();
  // When the source is this bitmap, reads come from a snapshot, so overlapping source and
  // destination areas test the original pixels and not ones this loop has already overwritten.
  if (&source == this) {
    copy = px();
    sp = copy.data();
  }
  const uint32_t ref = thresholdValue & mask;
  // An opaque destination keeps alpha 255, so the fill colour is forced opaque.
  if (!transparent_) color |= 0xFF000000u;
  uint32_t count = 0;
  int32_t w = static_cast<int32_t>(src.width), h = static_cast<int32_t>(src.height);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      uint32_t s = sp[static_cast<size_t>(static_cast<int32_t>(src.y) + y) * static_cast<size_t>(source.width_) +
                      static_cast<size_t>(static_cast<int32_t>(src.x) + x)];
      uint32_t v = s & mask;
      bool pass = false;
      switch (op) {
        case Lt: pass = v < ref; break;
        case Le: pass = v <= ref; break;
        case Gt: pass = v > ref; break;
        case Ge: pass = v >= ref; break;
        case Eq: pass = v == ref; break;
        case Ne: pass = v != ref; break;
      }
      uint32_t& d = px()[static_cast<size_t>(static_cast<int32_t>(dst.y) + y) * static_cast<size_t>(width_) +
                         static_cast<size_t>(static_cast<int32_t>(dst.x) + x)];
      if (pass) {
        d = color;
        ++count;
      } else if (copySource) {
        // The copied source pixel is forced opaque for an opaque destination, just as the fill
        // colour is.
        d = transparent_ ? s : (s | 0xFF000000u);
      }
    }
  // The texture is marked changed even when no pixel passed.
  markDirty();
  return count;
}

void BitmapData::copyChannel(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                             uint32_t sourceChannel, uint32_t destChannel) {
  // Only a single channel flag maps to a bit shift; a combined value such as 3 (red and green)
  // gives -1, and the method does nothing.
  auto shiftOf = [](uint32_t ch) -> int {
    switch (ch) {
      case CHANNEL_RED: return 16;
      case CHANNEL_GREEN: return 8;
      case CHANNEL_BLUE: return 0;
      case CHANNEL_ALPHA: return 24;
      default: return -1;
    }
  };
  int ss = shiftOf(sourceChannel), ds = shiftOf(destChannel);
  if (ss < 0 || ds < 0) return;
  // Writing the alpha of an opaque bitmap is ignored, so its alpha stays 255.
  if (ds == 24 && !transparent_) return;
  Rectangle src(sourceRect.x, sourceRect.y, sourceRect.width, sourceRect.height);
  Point dst(destPoint.x, destPoint.y);
  if (!clip(src, dst, source)) return;
  std::vector<uint32_t> copy;
  const uint32_t* sp = source.px().data();
  if (&source == this) {
    copy = px();
    sp = copy.data();
  }
  int32_t w = static_cast<int32_t>(src.width), h = static_cast<int32_t>(src.height);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      uint32_t s = sp[static_cast<size_t>(static_cast<int32_t>(src.y) + y) * static_cast<size_t>(source.width_) +
                      static_cast<size_t>(static_cast<int32_t>(src.x) + x)];
      // An opaque source reads alpha 255 whatever its stored word holds.
      if (!source.transparent_) s |= 0xFF000000u;
      uint32_t v = (s >> ss) & 255;
      uint32_t& d = px()[static_cast<size_t>(static_cast<int32_t>(dst.y) + y) * static_cast<size_t>(width_) +
                         static_cast<size_t>(static_cast<int32_t>(dst.x) + x)];
      // Only the destination channel's byte is replaced; for example, green (shift 8) with v 0x7F
      // gives (d & 0xFFFF00FF) | 0x00007F00.
      d = (d & ~(0xFFu << ds)) | (v << ds);
    }
  markDirty();
}

void BitmapData::colorTransform(const Rectangle& r, const ColorTransform& ct) {
  // The rectangle's edges are floored and held to 0..width or 0..height; for example, x -2.5 and
  // width 10 on a 10-pixel-wide bitmap give columns 0 to 6 (x1 = floor(7.5) = 7). An empty or
  // negative rectangle leaves x1 <= x0 and changes nothing.
  auto at = [](double v, int32_t max) { return static_cast<int32_t>(std::clamp(std::floor(v), 0.0, double(max))); };
  int32_t x0 = at(r.x, width_), y0 = at(r.y, height_);
  int32_t x1 = at(r.x + r.width, width_), y1 = at(r.y + r.height, height_);
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x) {
      uint32_t& p = px()[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
      p = ct.apply(p);
      // An opaque bitmap keeps alpha 255 even when the transform lowers it.
      if (!transparent_) p |= 0xFF000000u;
    }
  markDirty();
}

}  // namespace platform
