// Script statics: images to work with. Screen captures, copies of actor frames and
// asset images; cutting, resizing, flipping, clearing, filling, masking and
// recolouring bitmaps; drawing bitmaps and text onto bitmaps; single pixels; and an
// image's text form. Every change goes to the CPU pixels and marks the texture for
// upload; drawing through a transform goes through the renderer, which reads its
// result back into the pixels.

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/fonts/BitmapFont.h"
#include "engine/models/Actor.h"
#include "engine/models/Font.h"
#include "platform/assets/Assets.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "runtime/Trace.h"

namespace com::quentyl::behavior {

using platform::BitmapData;
using platform::Point;
using platform::Rectangle;

namespace {

// Every coordinate and size from a script is in scene pixels and goes through scaled before it
// touches a bitmap. At SCALE 2 the rectangle (3, 4, 5, 6) becomes (6, 8, 10, 12), and at 1.5 a
// value of 3 becomes trunc(4.5) = 4. A missing image is reported by present, and the call then
// does nothing or returns an empty value. Each new image is made through newImage, which refuses
// sizes BitmapData::sizeAllowed rejects. Loops that write mutablePixels call markDirty afterwards.
int32_t scaled(int32_t v) { return rt::truncToInt(v * Engine::SCALE); }

bool present(const Script::BitmapPtr& img, const char* operation) {
  if (img) return true;
  RT_TRACE(std::string(operation) + ": no image");
  return false;
}

// A new image, or null with a trace when it would be too large.
Script::BitmapPtr newImage(const char* operation, int64_t width, int64_t height, uint32_t fill) {
  // Negative sizes become 0 before the size check, so a width of -5 asks for a 0-wide image.
  width = std::max<int64_t>(width, 0);
  height = std::max<int64_t>(height, 0);
  if (!BitmapData::sizeAllowed(width, height)) {
    RT_TRACE(std::string(operation) + ": an image of " + std::to_string(width) + " by " + std::to_string(height) +
             " pixels is too large");
    return nullptr;
  }
  return BitmapData::create(static_cast<int32_t>(width), static_cast<int32_t>(height), true, fill);
}

// Whether any of the rectangle (scaled) lies on the image; traces when none does.
bool overlaps(const BitmapData& img, const Rectangle& r, const char* operation) {
  // The rectangle is tested as already scaled and only needs to lie partly on the image: x = -3
  // with width 4 still overlaps, since its right edge is 1.
  if (r.width > 0 && r.height > 0 && r.x < img.width() && r.y < img.height() && r.right() > 0 && r.bottom() > 0)
    return true;
  RT_TRACE(std::string(operation) + ": (" + std::to_string(static_cast<int64_t>(r.x)) + ", " +
           std::to_string(static_cast<int64_t>(r.y)) + ", " + std::to_string(static_cast<int64_t>(r.width)) + ", " +
           std::to_string(static_cast<int64_t>(r.height)) + ") lies outside the image of " +
           std::to_string(img.width()) + " by " + std::to_string(img.height()));
  return false;
}

// Any alpha the script gave is dropped and replaced by full opacity: 0x12345678 becomes
// 0xFF345678.
uint32_t opaque(int32_t rgb) { return 0xFF000000u | (static_cast<uint32_t>(rgb) & 0xFFFFFF); }

}  // namespace

Script::BitmapPtr Script::captureScreenshot() {
  auto stage = Engine::stage;
  if (!stage) {
    RT_TRACE("captureScreenshot: no stage");
    return nullptr;
  }
  // The capture starts opaque white, so stage areas where nothing is drawn come out white.
  auto shot = newImage("captureScreenshot", stage->stageWidth(), stage->stageHeight(), 0xFFFFFFFF);
  if (shot) shot->draw(*stage);
  return shot;
}

Script::BitmapPtr Script::getImageForActor(const ActorPtr& actor) {
  if (!actor) {
    RT_TRACE("getImageForActor: no actor");
    return nullptr;
  }
  auto image = actor->getCurrentImage();
  // A clone is returned, so changes to it leave the actor's frame alone; an actor with no current
  // image gives null.
  return image ? image->clone() : nullptr;
}

Script::BitmapPtr Script::getExternalImage(const std::string& fileName) {
  return platform::Assets::getBitmapData("assets/data/" + fileName, false);
}

void Script::loadImageFromURL(const std::string& url, const rt::FunctionPtr&) {
  // The platform has no network client: the load fails, and a failed load calls nothing.
  RT_TRACE("loadImageFromURL: images cannot be loaded from the network (" + url + ")");
}

Script::BitmapPtr Script::getSubImage(const BitmapPtr& img, int32_t x, int32_t y, int32_t width, int32_t height) {
  const int64_t sx = scaled(x), sy = scaled(y), sw = scaled(width), sh = scaled(height);
  // The start must lie inside the image and the size must be positive; the far edges are not
  // checked here.
  if (!img || sx < 0 || sy < 0 || sw <= 0 || sh <= 0 || sx >= img->width() || sy >= img->height()) {
    RT_TRACE(
        "getSubImage: (" + std::to_string(sx) + ", " + std::to_string(sy) + ", " + std::to_string(sw) + ", " +
        std::to_string(sh) + ") is not a part of " +
        (img ? "the image of " + std::to_string(img->width()) + " by " + std::to_string(img->height()) : "an image") +
        "; a white pixel stands for it");
    // A failed cut still returns an image, a 1 by 1 white one, so callers do not get null from
    // this path.
    return BitmapData::create(1, 1, true, 0xFFFFFFFF);
  }
  auto part = newImage("getSubImage", sw, sh, 0xFFFFFFFF);
  if (!part) return BitmapData::create(1, 1, true, 0xFFFFFFFF);
  part->copyPixels(*img, Rectangle(sx, sy, sw, sh), Point(0, 0));
  return part;
}

Script::BitmapPtr Script::resizeImage(const BitmapPtr& img, double xScale, double yScale, bool smoothing) {
  if (!present(img, "resizeImage")) return nullptr;
  // Sizes are truncated toward zero, so a 10-pixel side at scale 0.55 gives 5; a negative scale
  // gives a negative size, which newImage turns into 0.
  const double w = std::trunc(img->width() * xScale), h = std::trunc(img->height() * yScale);
  // The negated comparison also rejects NaN, since NaN compares false.
  if (!(std::abs(w) < 2147483647.0) || !(std::abs(h) < 2147483647.0)) {
    RT_TRACE("resizeImage: the scales give no image size");
    return nullptr;
  }
  auto out = newImage("resizeImage", static_cast<int64_t>(w), static_cast<int64_t>(h), 0);
  if (!out) return nullptr;
  // The matrix scales about the origin with no offset.
  platform::Matrix m(xScale, 0, 0, yScale, 0, 0);
  out->draw(img, &m, nullptr, platform::BlendMode::Normal, nullptr, smoothing);
  return out;
}

void Script::drawImageOnImage(const BitmapPtr& source, const BitmapPtr& dest, int32_t x, int32_t y,
                              const rt::Value& blendMode) {
  if (!present(source, "drawImageOnImage") || !present(dest, "drawImageOnImage")) return;
  const double dx = scaled(x), dy = scaled(y);
  std::optional<platform::BlendMode> blend;
  if (!blendMode.isNull()) blend = platform::blendModeFromName(blendMode.toString());
  // Only an explicit "Normal" name takes the copy path. A null blendMode leaves blend empty, which
  // does not equal Normal, so that case still goes through draw below with Normal.
  if (blend == platform::BlendMode::Normal) {
    dest->copyPixels(*source, source->rect(), Point(dx, dy), nullptr, nullptr, true);
    return;
  }
  platform::Matrix m(1, 0, 0, 1, dx, dy);
  // The translation puts the source's top-left corner at the scaled point.
  dest->draw(source, &m, nullptr, blend.value_or(platform::BlendMode::Normal));
}

void Script::drawTextOnImage(const BitmapPtr& img, const std::string& text, int32_t x, int32_t y,
                             const std::shared_ptr<models::Font>& font) {
  if (!present(img, "drawTextOnImage")) return;
  if (!font || !font->font) {
    RT_TRACE("drawTextOnImage: no font");
    return;
  }
  using graphics::fonts::BitmapFont;
  // Glyph records of position and tile only, drawn in the font image's colours.
  struct SkipFlags {
    // The guard sets BitmapFont::skipFlags for render and drawText and clears it when the function
    // leaves, also on an exception.
    SkipFlags() { BitmapFont::skipFlags = true; }
    ~SkipFlags() { BitmapFont::skipFlags = false; }
  } skip;
  // A single buffer is kept across calls and emptied first, so its storage is reused.
  static std::vector<double> drawData;
  drawData.clear();
  // The text is laid out from the origin at font->fontScale; the position is applied only by the
  // matrix below.
  font->font->render(drawData, text, 0, 1, 0, 0, 0, font->fontScale, 0, false);
  platform::Sprite sprite;
  font->font->drawText(sprite.graphics(), drawData, true, 0);
  platform::Matrix m(1, 0, 0, 1, scaled(x), scaled(y));
  img->draw(sprite, &m);
}

void Script::clearImagePartially(const BitmapPtr& img, int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!present(img, "clearImagePartially")) return;
  Rectangle r(scaled(x), scaled(y), scaled(width), scaled(height));
  // Cleared pixels become 0, fully transparent; only a rectangle with some part on the image is
  // filled.
  if (overlaps(*img, r, "clearImagePartially")) img->fillRect(r, 0);
}

void Script::clearImage(const BitmapPtr& img) {
  if (present(img, "clearImage")) img->fillRect(img->rect(), 0);
}

void Script::clearImageUsingMask(const BitmapPtr& img, const BitmapPtr& mask, int32_t x, int32_t y) {
  if (!present(img, "clearImageUsingMask") || !present(mask, "clearImageUsingMask")) return;
  // Erasing by the mask: each pixel under it keeps (1 - mask alpha) of its alpha.
  const int32_t ox = scaled(x), oy = scaled(y);
  auto& px = img->mutablePixels();
  for (int32_t my = 0; my < mask->height(); ++my) {
    // Offsets are widened to 64 bits so the scaled origin plus a mask coordinate cannot overflow.
    // Rows and columns off the image are skipped, so a mask hanging past an edge clears only the
    // part inside.
    const int64_t ty = static_cast<int64_t>(oy) + my;
    if (ty < 0 || ty >= img->height()) continue;
    for (int32_t mx = 0; mx < mask->width(); ++mx) {
      const int64_t tx = static_cast<int64_t>(ox) + mx;
      if (tx < 0 || tx >= img->width()) continue;
      const uint32_t m = mask->getPixel32(mx, my) >> 24;
      if (m == 0) continue;
      uint32_t& p = px[static_cast<size_t>(ty) * static_cast<size_t>(img->width()) + static_cast<size_t>(tx)];
      // The +127 rounds to nearest: alpha 200 under mask alpha 128 gives (200 × 127 + 127) / 255 =
      // 100. A pixel whose alpha reaches 0 is stored as 0, so its colour is dropped too.
      const uint32_t a = ((p >> 24) * (255 - m) + 127) / 255;
      p = a == 0 ? 0 : (a << 24 | (p & 0xFFFFFF));
    }
  }
  img->markDirty();
}

void Script::retainImageUsingMask(const BitmapPtr& img, const BitmapPtr& mask, int32_t x, int32_t y) {
  if (!present(img, "retainImageUsingMask") || !present(mask, "retainImageUsingMask")) return;
  // The mask's alpha channel is copied into the image's alpha channel at the scaled point; colour
  // channels stay as they were.
  img->copyChannel(*mask, mask->rect(), Point(scaled(x), scaled(y)), platform::CHANNEL_ALPHA, platform::CHANNEL_ALPHA);
}

void Script::fillImage(const BitmapPtr& img, int32_t color) {
  if (present(img, "fillImage")) img->fillRect(img->rect(), opaque(color));
}

void Script::imageSetPixel(const BitmapPtr& img, int32_t x, int32_t y, int32_t color) {
  if (!present(img, "imageSetPixel")) return;
  // The whole block of the scene pixel: from its scaled corner to the next one's.
  const int64_t x0 = scaled(x), y0 = scaled(y);
  // At SCALE 1.5, x = 1 gives x0 = 1 and x1 = trunc(3.0) = 3, two columns; x = 0 gives x0 = 0 and
  // x1 = trunc(1.5) = 1. The max keeps at least one pixel when SCALE is below 1.
  const int64_t x1 = std::max<int64_t>(x0 + 1, rt::truncToInt((x + 1.0) * Engine::SCALE));
  const int64_t y1 = std::max<int64_t>(y0 + 1, rt::truncToInt((y + 1.0) * Engine::SCALE));
  if (!overlaps(*img, Rectangle(x0, y0, x1 - x0, y1 - y0), "imageSetPixel")) return;
  for (int64_t py = std::max<int64_t>(y0, 0); py < std::min<int64_t>(y1, img->height()); ++py)
    for (int64_t px = std::max<int64_t>(x0, 0); px < std::min<int64_t>(x1, img->width()); ++px)
      img->setPixel(static_cast<int32_t>(px), static_cast<int32_t>(py), static_cast<uint32_t>(color));
}

int32_t Script::imageGetPixel(const BitmapPtr& img, int32_t x, int32_t y) {
  if (!present(img, "imageGetPixel")) return 0;
  const int32_t px = scaled(x), py = scaled(y);
  if (!overlaps(*img, Rectangle(px, py, 1, 1), "imageGetPixel")) return 0;
  // Only the top-left image pixel of the scene pixel's block is read.
  return static_cast<int32_t>(img->getPixel(px, py));
}

void Script::imageSwapColor(const BitmapPtr& img, int32_t oldColor, int32_t newColor) {
  if (!present(img, "imageSwapColor")) return;
  // Both colours pass through opaque, so the colour matched and the colour written are fully
  // opaque whatever alpha the script gave.
  img->threshold(*img, img->rect(), Point(0, 0), "==", opaque(oldColor), opaque(newColor), 0xFFFFFFFF, true);
}

void Script::flipImageHorizontal(const BitmapPtr& img) {
  if (!present(img, "flipImageHorizontal")) return;
  auto& px = img->mutablePixels();
  const size_t w = static_cast<size_t>(img->width());
  for (size_t row = 0; row < static_cast<size_t>(img->height()); ++row)
    std::reverse(px.begin() + static_cast<long>(row * w), px.begin() + static_cast<long>((row + 1) * w));
  img->markDirty();
}

void Script::flipImageVertical(const BitmapPtr& img) {
  if (!present(img, "flipImageVertical")) return;
  auto& px = img->mutablePixels();
  const size_t w = static_cast<size_t>(img->width()), h = static_cast<size_t>(img->height());
  // Row top swaps with row bottom - 1, moving inward until they meet, so the middle row of an odd
  // height stays put and a height of 0 or 1 changes nothing.
  for (size_t top = 0, bottom = h; top + 1 < bottom; ++top, --bottom)
    std::swap_ranges(px.begin() + static_cast<long>(top * w), px.begin() + static_cast<long>((top + 1) * w),
                     px.begin() + static_cast<long>((bottom - 1) * w));
  img->markDirty();
}

std::string Script::imageToText(const BitmapPtr& img) {
  if (!present(img, "imageToText")) return std::string();
  auto bytes = img->getPixels(img->rect());
  // A 2 by 1 image gives "2;1;" followed by the base64 of its raw pixel bytes.
  return std::to_string(img->width()) + ";" + std::to_string(img->height()) + ";" +
         toBase64(rt::Value(std::string(bytes.begin(), bytes.end())));
}

Script::BitmapPtr Script::imageFromText(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  // At most three fields are read: for "a;b;c;d" the loop takes "a", "b" and "c", and ignores
  // everything after the third ';'.
  while (fields.size() < 3) {
    size_t end = text.find(';', start);
    fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Missing fields are padded with empty strings, so text with no ';' gives all of itself to the
  // width field.
  fields.resize(3);
  auto img = newImage("imageFromText", rt::parseIntPrefix(fields[0]), rt::parseIntPrefix(fields[1]), 0);
  if (!img) return nullptr;
  auto bytes = fromBase64(fields[2]);
  // The decoded bytes are written over the whole image together with their own count.
  img->setPixels(img->rect(), reinterpret_cast<const uint8_t*>(bytes->data.data()), bytes->data.size());
  return img;
}

}  // namespace com::quentyl::behavior
