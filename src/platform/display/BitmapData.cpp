/*
 * Holds an image as one 32-bit ARGB word per pixel, row by row, with edits clipped to the image
 * and opaque images forced to alpha 255. PNG bytes can be decoded at once, or checked and sized
 * now and decoded later from a pending file, one at a time or several on worker threads. Pixel
 * access goes through px(), the pixel writers call markDirty, and the cached opaque answer lives
 * in the texture state.
 */
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/display/PngCheck.h"
#include "platform/display/PngDecoder.h"
#include "platform/system/ParallelFor.h"
#include "runtime/Arguments.h"
#include "runtime/Trace.h"
#include "stb_image_write.h"

namespace platform {

RT_REFLECT(BitmapData, "platform.display.BitmapData", rt::Object) {
  c.property("width", &BitmapData::width, nullptr).property("height", &BitmapData::height, nullptr);
  c.property("transparent", &BitmapData::transparent, nullptr);
  // Colours travel as 32-bit integers (ARGB words read as signed).
  auto arg = [](rt::Args a, size_t i) { return rt::argAt(a, i).toInt(); };
  c.rawMethod("getPixel", [arg](BitmapData& b, rt::Args a) {
    return rt::Value(static_cast<int32_t>(b.getPixel(arg(a, 0), arg(a, 1))));
  });
  c.rawMethod("getPixel32", [arg](BitmapData& b, rt::Args a) {
    return rt::Value(static_cast<int32_t>(b.getPixel32(arg(a, 0), arg(a, 1))));
  });
  c.rawMethod("setPixel", [arg](BitmapData& b, rt::Args a) {
    b.setPixel(arg(a, 0), arg(a, 1), static_cast<uint32_t>(arg(a, 2)));
    return rt::Value();
  });
  c.rawMethod("setPixel32", [arg](BitmapData& b, rt::Args a) {
    b.setPixel32(arg(a, 0), arg(a, 1), static_cast<uint32_t>(arg(a, 2)));
    return rt::Value();
  });
  c.method("clone", &BitmapData::clone).method("dispose", &BitmapData::dispose);
}

BitmapData::BitmapData(int32_t width, int32_t height, bool transparent, uint32_t fillColor)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), transparent_(transparent) {
  // Forcing alpha here keeps the rule that an opaque image never holds a translucent pixel.
  if (!transparent_) fillColor |= 0xFF000000u;
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fillColor);
}

namespace {

// Only PNG files whose structure holds reach the decoder.
bool acceptPng(const uint8_t* bytes, size_t size, PngSize* declared, std::string* why) {
  std::string reason;
  if (!bytes || size == 0)
    reason = "empty file";
  else if (size > static_cast<size_t>(INT32_MAX))
    reason = "file too large";
  else
    reason = checkPng(bytes, size, BitmapData::MAX_PIXELS, declared);
  if (reason.empty()) return true;
  if (why) *why = std::move(reason);
  return false;
}

}  // namespace

std::shared_ptr<BitmapData> BitmapData::fromPng(const uint8_t* bytes, size_t size, std::string* why) {
  if (!acceptPng(bytes, size, nullptr, why)) return nullptr;
  auto bmp = std::make_shared<BitmapData>();
  // On failure the partly built bitmap is dropped and why carries the decoder's reason.
  if (!decodePng(bytes, size, bmp->width_, bmp->height_, bmp->pixels_, why)) return nullptr;
  return bmp;
}

std::shared_ptr<BitmapData> BitmapData::fromPngOnDemand(std::vector<uint8_t> bytes, std::string origin,
                                                        std::string* why) {
  PngSize declared;
  if (!acceptPng(bytes.data(), bytes.size(), &declared, why)) return nullptr;
  auto bmp = std::make_shared<BitmapData>();
  // Width and height come from the header, so size queries need no decoding; the bytes and their
  // origin wait in pending_ until decoded.
  bmp->width_ = static_cast<int32_t>(declared.width);
  bmp->height_ = static_cast<int32_t>(declared.height);
  bmp->pending_ = std::make_unique<PendingFile>(PendingFile{std::move(bytes), std::move(origin)});
  return bmp;
}

void BitmapData::decodeNow() const {
  const std::string failure = decodeQuietly();
  if (!failure.empty()) RT_TRACE(failure);
}

std::string BitmapData::decodeQuietly() const {
  // Moving pending_ out first means each image is decoded at most once, even when the decode
  // fails; callers must see a pending file before calling.
  const std::unique_ptr<PendingFile> file = std::move(pending_);
  int32_t w = 0, h = 0;
  std::string why;
  // A decode that succeeds but gives a size other than the header's is treated as a failure, so
  // width and height stay as promised.
  if (decodePng(file->bytes.data(), file->bytes.size(), w, h, pixels_, &why) && w == width_ && h == height_) return {};
  // The header promised an image its data does not give: transparent, at its size.
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
  return "Cannot decode image file " + file->origin + ": " + (why.empty() ? "the size read differs" : why);
}

void BitmapData::decodeAll(std::vector<const BitmapData*> images) {
  // Each pending image once, in the order given.
  std::unordered_set<const BitmapData*> seen;
  // Drops nulls, images already decoded and repeats, keeping the first occurrence of each.
  images.erase(std::remove_if(images.begin(), images.end(),
                              [&](const BitmapData* i) { return !i || !i->pending_ || !seen.insert(i).second; }),
               images.end());
  // Zero or one image is decoded on this thread, and its failure is traced at once.
  if (images.size() < 2) {
    for (const BitmapData* image : images) image->decodeNow();
    return;
  }
  // Each thread decodes images of its own; their failures are traced here, in order.
  std::vector<std::string> failures(images.size());
  // Each index writes only its own slot of failures, and the images are distinct, so no two
  // threads decode the same bitmap.
  parallelFor(images.size(), workerThreads(), [&](size_t i) { failures[i] = images[i]->decodeQuietly(); });
  for (const auto& failure : failures)
    if (!failure.empty()) RT_TRACE(failure);
}

std::vector<uint8_t> BitmapData::toPng() const {
  // Reorders each ARGB word into RGBA bytes for the PNG writer; for example, 0x80FF0000 becomes FF
  // 00 00 80.
  std::vector<uint8_t> rgba(px().size() * 4);
  for (size_t i = 0; i < px().size(); ++i) {
    uint32_t p = px()[i];
    rgba[i * 4] = static_cast<uint8_t>(p >> 16);
    rgba[i * 4 + 1] = static_cast<uint8_t>(p >> 8);
    rgba[i * 4 + 2] = static_cast<uint8_t>(p);
    rgba[i * 4 + 3] = static_cast<uint8_t>(p >> 24);
  }
  std::vector<uint8_t> out;
  // An image of zero size gives an empty vector without calling the writer.
  if (width_ == 0 || height_ == 0) return out;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        auto* o = static_cast<std::vector<uint8_t>*>(ctx);
        o->insert(o->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      },
      &out, width_, height_, 4, rgba.data(), width_ * 4);
  return out;
}

bool BitmapData::opaque() const {
  // texture_.opaque caches the answer: negative means not yet known, 1 means opaque and 0 means
  // not opaque.
  int8_t& known = texture_.opaque;
  if (known < 0) {
    // Without an early exit the loop runs several pixels at a time.
    uint32_t all = 0xFFFFFFFFu;
    for (uint32_t p : px()) all &= p;
    // The AND keeps a bit only when every pixel has it, so the top byte is 255 only when all
    // pixels are fully opaque; an empty image counts as opaque.
    known = (all >> 24) == 255 ? 1 : 0;
  }
  return known == 1;
}

uint32_t BitmapData::getPixel32(int32_t x, int32_t y) const {
  // A point outside the image reads as 0, transparent black, rather than failing.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return px()[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void BitmapData::setPixel(int32_t x, int32_t y, uint32_t rgb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint32_t& p = px()[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
  // Only the colour changes; the pixel keeps its alpha.
  p = (p & 0xFF000000u) | (rgb & 0xFFFFFF);
  markDirty();
}

void BitmapData::setPixel32(int32_t x, int32_t y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (!transparent_) argb |= 0xFF000000u;
  px()[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = argb;
  markDirty();
}

namespace {
// Whole-pixel bounds of a rectangle clipped to an image.
struct Span {
  int32_t x0, y0, x1, y1;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};
Span clipTo(const Rectangle& r, int32_t w, int32_t h) {
  // Edges are floored, then clamped to the image. Example: x -2.5 and width 5 on a 10-wide image
  // give columns 0 up to 2, with the end excluded.
  auto lo = [](double v, int32_t max) { return static_cast<int32_t>(std::clamp(std::floor(v), 0.0, double(max))); };
  return Span{lo(r.x, w), lo(r.y, h), lo(r.x + r.width, w), lo(r.y + r.height, h)};
}
}  // namespace

std::vector<uint8_t> BitmapData::getPixels(const Rectangle& r) const {
  Span s = clipTo(r, width_, height_);
  std::vector<uint8_t> out;
  if (s.empty()) return out;
  out.reserve(static_cast<size_t>(s.x1 - s.x0) * static_cast<size_t>(s.y1 - s.y0) * 4);
  for (int32_t y = s.y0; y < s.y1; ++y)
    for (int32_t x = s.x0; x < s.x1; ++x) {
      uint32_t p = px()[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
      // The output is A, R, G, B for each pixel, rows top to bottom, which is the order setPixels
      // reads.
      out.push_back(static_cast<uint8_t>(p >> 24));
      out.push_back(static_cast<uint8_t>(p >> 16));
      out.push_back(static_cast<uint8_t>(p >> 8));
      out.push_back(static_cast<uint8_t>(p));
    }
  return out;
}

size_t BitmapData::setPixels(const Rectangle& r, const uint8_t* bytes, size_t size) {
  Span s = clipTo(r, width_, height_);
  size_t written = 0, pos = 0;
  for (int32_t y = s.y0; y < s.y1; ++y)
    for (int32_t x = s.x0; x < s.x1; ++x) {
      // Input that runs out partway through the rectangle stops the copy there; the count tells
      // how many pixels were written.
      if (pos + 4 > size) goto done;
      uint32_t p = static_cast<uint32_t>(bytes[pos]) << 24 | static_cast<uint32_t>(bytes[pos + 1]) << 16 |
                   static_cast<uint32_t>(bytes[pos + 2]) << 8 | bytes[pos + 3];
      if (!transparent_) p |= 0xFF000000u;
      px()[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = p;
      pos += 4;
      ++written;
    }
done:
  if (written) markDirty();
  return written;
}

bool BitmapData::clip(Rectangle& src, Point& dst, const BitmapData& source) const {
  // Whole pixels; then clip against the source and the destination.
  double sx = std::floor(src.x), sy = std::floor(src.y);
  double w = std::floor(src.width), h = std::floor(src.height);
  double dx = std::floor(dst.x), dy = std::floor(dst.y);
  // Example: src x -3, width 10 and dst x 5 become src x 0, width 7 and dst x 8, so source column
  // 0 still lands where it would have; w then shrinks to what fits both images.
  if (sx < 0) w += sx, dx -= sx, sx = 0;
  if (sy < 0) h += sy, dy -= sy, sy = 0;
  if (dx < 0) w += dx, sx -= dx, dx = 0;
  if (dy < 0) h += dy, sy -= dy, dy = 0;
  w = std::min({w, source.width_ - sx, width_ - dx});
  h = std::min({h, source.height_ - sy, height_ - dy});
  if (w <= 0 || h <= 0) return false;
  src = Rectangle(sx, sy, w, h);
  dst = Point(dx, dy);
  return true;
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                            const BitmapData* alphaBitmap, const Point* alphaPoint, bool mergeAlpha) {
  Rectangle src(sourceRect.x, sourceRect.y, sourceRect.width, sourceRect.height);
  Point dst(destPoint.x, destPoint.y);
  // The unclipped corner is kept so that the alpha bitmap offset follows how far clipping moved
  // the source.
  double offX = src.x, offY = src.y;
  if (!clip(src, dst, source)) return;
  // Copy through a temporary when source and destination overlap in one bitmap.
  std::vector<uint32_t> copy;
  const uint32_t* sp = source.px().data();
  // Reading from a snapshot stops an overlapping copy within one bitmap from reading pixels this
  // loop already wrote.
  if (&source == this) {
    copy = px();
    sp = copy.data();
  }
  int32_t w = static_cast<int32_t>(src.width), h = static_cast<int32_t>(src.height);
  int32_t sx0 = static_cast<int32_t>(src.x), sy0 = static_cast<int32_t>(src.y);
  int32_t dx0 = static_cast<int32_t>(dst.x), dy0 = static_cast<int32_t>(dst.y);
  double ax = alphaPoint ? alphaPoint->x : 0, ay = alphaPoint ? alphaPoint->y : 0;
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      uint32_t s = sp[static_cast<size_t>(sy0 + y) * static_cast<size_t>(source.width_) + static_cast<size_t>(sx0 + x)];
      if (!source.transparent_) s |= 0xFF000000u;
      if (alphaBitmap) {
        // The alpha bitmap is read from alphaPoint, matching the source rectangle's corner.
        int32_t px = static_cast<int32_t>(ax + (sx0 - offX) + x), py = static_cast<int32_t>(ay + (sy0 - offY) + y);
        uint32_t am = alphaBitmap->getPixel32(px, py) >> 24;
        // Inside an opaque alpha bitmap the mask is full. Outside any alpha bitmap getPixel32
        // gives 0, so those pixels get alpha 0.
        if (!alphaBitmap->transparent_ && px >= 0 && py >= 0 && px < alphaBitmap->width_ && py < alphaBitmap->height_)
          am = 255;
        // Scales the source alpha by the mask with rounding: alpha 200 under mask 128 becomes
        // (200*128+127)/255 = 100.
        s = (s & 0xFFFFFF) | (((s >> 24) * am + 127) / 255) << 24;
      }
      uint32_t& d = px()[static_cast<size_t>(dy0 + y) * static_cast<size_t>(width_) + static_cast<size_t>(dx0 + x)];
      if (!mergeAlpha) {
        d = transparent_ ? s : (s | 0xFF000000u);
        continue;
      }
      // Source over destination, unpremultiplied.
      double sa = (s >> 24) / 255.0, da = (d >> 24) / 255.0;
      // Example: a half-transparent source over an opaque pixel gives oa 1 and each channel half
      // source and half destination.
      double oa = sa + da * (1 - sa);
      if (oa <= 0) {
        d = 0;
        continue;
      }
      auto ch = [&](int shift) {
        double sc = (s >> shift) & 255, dc = (d >> shift) & 255;
        return static_cast<uint32_t>(std::lround((sc * sa + dc * da * (1 - sa)) / oa));
      };
      // An opaque destination keeps alpha 255 whatever the blend gives.
      uint32_t a = transparent_ ? static_cast<uint32_t>(std::lround(oa * 255)) : 255u;
      d = a << 24 | ch(16) << 16 | ch(8) << 8 | ch(0);
    }
  }
  markDirty();
}

void BitmapData::fillRect(const Rectangle& r, uint32_t argb) {
  Span s = clipTo(r, width_, height_);
  if (s.empty()) return;
  if (!transparent_) argb |= 0xFF000000u;
  for (int32_t y = s.y0; y < s.y1; ++y) {
    auto row = px().begin() + static_cast<long>(y) * width_;
    std::fill(row + s.x0, row + s.x1, argb);
  }
  markDirty();
}

void BitmapData::assignPixels(std::vector<uint32_t> argb) {
  // A vector of another length is ignored, and the pixels stay as they were.
  if (argb.size() != px().size()) return;
  px() = std::move(argb);
  if (!transparent_)
    for (auto& p : pixels_) p |= 0xFF000000u;
  markDirty();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
  auto c = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
  // The clone gets its own copy of the pixel vector, so later edits to either image do not reach
  // the other.
  c->pixels_ = px();
  return c;
}

void BitmapData::dispose() {
  // Any undecoded file is dropped too, and shrink_to_fit asks to free the pixel memory; width and
  // height of 0 then put every coordinate out of range.
  pending_.reset();
  pixels_.clear();
  pixels_.shrink_to_fit();
  width_ = height_ = 0;
  texture_.release();
}

}  // namespace platform
