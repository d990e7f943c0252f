#pragma once
// Pixels of an image, kept on the CPU as unpremultiplied ARGB words (0xAARRGGBB),
// row by row from the top. A GPU texture is uploaded lazily, when the image is drawn
// after its pixels changed. Drawing a display subtree into a bitmap renders it on
// the GPU and reads the result back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"
#include "platform/render/TextureHandle.h"
#include "runtime/Reflect.h"

namespace platform {

class DisplayObject;

// Channels of copyChannel.
enum BitmapChannel : uint32_t { CHANNEL_RED = 1, CHANNEL_GREEN = 2, CHANNEL_BLUE = 4, CHANNEL_ALPHA = 8 };

class BitmapData : public rt::Object {
  RT_OBJECT(BitmapData)
  // A bitmap of the size filled with the colour; an opaque bitmap keeps alpha 255.
  BitmapData(int32_t width = 0, int32_t height = 0, bool transparent = true, uint32_t fillColor = 0xFFFFFFFF);
  ~BitmapData() override = default;

  // The most pixels an image made on request (by scripts, for text) or read from a file
  // may have: a 4K screen four times over. Larger requests are refused by their callers.
  static constexpr int64_t MAX_PIXELS = int64_t{1} << 25;
  static bool sizeAllowed(int64_t width, int64_t height) {
    return width >= 0 && height >= 0 && width <= INT32_MAX && height <= INT32_MAX && width * height <= MAX_PIXELS;
  }

  static std::shared_ptr<BitmapData> create(int32_t width, int32_t height, bool transparent = true,
                                            uint32_t fillColor = 0xFFFFFFFF) {
    return std::make_shared<BitmapData>(width, height, transparent, fillColor);
  }
  // Decodes a PNG file (PngCheck.h tells what is refused before decoding, such as an
  // image of more than MAX_PIXELS); null when it cannot, with the reason in *why when
  // given.
  static std::shared_ptr<BitmapData> fromPng(const uint8_t* bytes, size_t size, std::string* why = nullptr);
  // The same check now, but the pixels decoded only when they are first needed (drawn,
  // read or changed), so that an image never shown costs only its file. A file whose
  // data then fails to decode gives a transparent image of its declared size and the
  // trace "Cannot decode image file <origin>: <reason>".
  static std::shared_ptr<BitmapData> fromPngOnDemand(std::vector<uint8_t> bytes, std::string origin,
                                                     std::string* why = nullptr);
  // Whether the pixels of an image read on demand are still to be decoded.
  bool decodePending() const { return pending_ != nullptr; }
  // Decodes those of the images still to be decoded, on several threads at once.
  static void decodeAll(std::vector<const BitmapData*> images);
  // Encodes the pixels as a PNG file image.
  std::vector<uint8_t> toPng() const;

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  bool transparent() const { return transparent_; }
  // Whether every pixel has alpha 255 (found once after each change of the pixels).
  bool opaque() const;
  Rectangle rect() const { return Rectangle(0, 0, width_, height_); }

  // Outside the image: 0.
  uint32_t getPixel(int32_t x, int32_t y) const { return getPixel32(x, y) & 0xFFFFFF; }
  uint32_t getPixel32(int32_t x, int32_t y) const;
  // setPixel keeps the pixel's alpha; outside the image nothing happens.
  void setPixel(int32_t x, int32_t y, uint32_t rgb);
  void setPixel32(int32_t x, int32_t y, uint32_t argb);

  // A rectangle of pixels as bytes alpha, red, green, blue per pixel, rows from the
  // top; the rectangle is clipped to the image.
  std::vector<uint8_t> getPixels(const Rectangle& r) const;
  // Writes pixels from such bytes into the rectangle (clipped), row by row, until the
  // bytes run out; returns the number of pixels written.
  size_t setPixels(const Rectangle& r, const uint8_t* bytes, size_t size);
  size_t setPixels(const Rectangle& r, const std::vector<uint8_t>& bytes) {
    return setPixels(r, bytes.data(), bytes.size());
  }

  // Copies a rectangle of another bitmap (or of this one) to a point: replacing the
  // pixels, or with mergeAlpha compositing them over by the source's alpha. With an
  // alpha bitmap, its alpha (read from alphaPoint on) multiplies the source alpha.
  void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                  const BitmapData* alphaBitmap = nullptr, const Point* alphaPoint = nullptr, bool mergeAlpha = false);
  void fillRect(const Rectangle& r, uint32_t argb);
  // For each source pixel: when (pixel & mask) compares true with (threshold & mask)
  // under the operation ("<", "<=", ">", ">=", "==", "!="), the destination pixel
  // becomes colour; otherwise, with copySource, the source pixel. Returns the number
  // of pixels that passed the test. An unknown operation changes nothing.
  uint32_t threshold(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                     std::string_view operation, uint32_t threshold, uint32_t color = 0, uint32_t mask = 0xFFFFFFFF,
                     bool copySource = false);
  // Copies one channel of the source into one channel of this bitmap.
  void copyChannel(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                   uint32_t sourceChannel, uint32_t destChannel);
  void colorTransform(const Rectangle& r, const ColorTransform& ct);
  std::shared_ptr<BitmapData> clone() const;
  // Frees the pixels and the texture; the bitmap is 0 by 0 afterwards.
  void dispose();

  // Renders a display object (its children and content, without its own transform,
  // colour transform and blend mode) into this bitmap through the matrix, on the GPU.
  // Without a GL context it traces and draws nothing.
  void draw(const DisplayObject& source, const Matrix* matrix = nullptr, const ColorTransform* ct = nullptr,
            BlendMode blend = BlendMode::Normal, const Rectangle* clipRect = nullptr, bool smoothing = false);
  // Draws another bitmap the same way.
  void draw(const std::shared_ptr<BitmapData>& source, const Matrix* matrix = nullptr,
            const ColorTransform* ct = nullptr, BlendMode blend = BlendMode::Normal,
            const Rectangle* clipRect = nullptr, bool smoothing = false);

  // Direct access to the pixels; writers must call markDirty() afterwards.
  const std::vector<uint32_t>& pixels() const { return px(); }
  std::vector<uint32_t>& mutablePixels() { return px(); }
  void markDirty() { texture_.changed(); }
  // Replaces all pixels at once (for the renderer's read back).
  void assignPixels(std::vector<uint32_t> argb);

  // The renderer's view of the GPU texture.
  TextureHandle& texture() const { return texture_; }

 private:
  bool clip(Rectangle& src, Point& dst, const BitmapData& source) const;
  // The pixels, decoded first when they are still pending.
  std::vector<uint32_t>& px() const {
    if (pending_) decodeNow();
    return pixels_;
  }
  void decodeNow() const;
  // Decodes the pending file; returns the trace a failure gives (empty on success).
  std::string decodeQuietly() const;

  // A PNG file read on demand and not decoded yet, and the name its errors give.
  struct PendingFile {
    std::vector<uint8_t> bytes;
    std::string origin;
  };

  int32_t width_ = 0;
  int32_t height_ = 0;
  bool transparent_ = true;
  mutable std::vector<uint32_t> pixels_;
  mutable std::unique_ptr<PendingFile> pending_;
  mutable TextureHandle texture_;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace platform
