// Actor: recolouring all of its animations with a filter (tint, negative, grayscale,
// or a colour matrix such as brightness, hue, saturation or sepia) and undoing it.
// A tint changes the animations' drawing colour; the other filters change the pixels
// of private copies of the frame sheets, made on the first such filter, while the
// untouched images are kept for clearFilters. The shared images are never changed.

#include <algorithm>
#include <cmath>

#include "engine/graphics/SheetAnimation.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorSheets.h"

namespace com::quentyl::models {

using detail::eachSheet;
using graphics::SheetAnimation;

namespace {

// Not a number (a NaN in the filter's matrix) reads as 0.
uint32_t channel(double v) {
  if (v > 254) return 255;
  if (!(v >= 1)) return 0;
  return static_cast<uint32_t>(v);
}

// Runs f(red, green, blue) -> new (red, green, blue) on every pixel that is not fully
// transparent.
template <class F>
void eachPixel(platform::BitmapData& image, F&& f) {
  for (uint32_t& p : image.mutablePixels()) {
    if ((p >> 24) == 0) continue;
    uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    f(r, g, b);
    p = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
  }
  image.markDirty();
}

// A new tile sheet on a copy of the animation's image, with the frame rectangles.
platform::TilesheetPtr copiedSheet(const SheetAnimation& a) {
  auto sheet = std::make_shared<platform::Tilesheet>(a.tilesheet->image()->clone());
  int32_t across = std::max(a.framesAcross, 1);
  for (int32_t i = 0; i < a.numFrames; ++i)
    sheet->addTileRect((i % across) * a.frameWidth, (i / across) * a.frameHeight, a.frameWidth, a.frameHeight);
  return sheet;
}

}  // namespace

void Actor::setFilter(const rt::ListPtr& filters) {
  auto f = filters ? filters->get(0).list() : nullptr;
  if (!f || !animationMap) return;
  std::string kind = f->get(0).toString();
  auto at = [&](int32_t k) { return f->get(k).toFloat(); };

  if (kind == "TintFilter") {
    tint = true;
    double inv = 1 - at(4);
    eachSheet(animationMap, [&](const std::string&, SheetAnimation& a) {
      a.tint = true;
      a.redValue = std::min(1.0, at(1) + inv);
      a.greenValue = std::min(1.0, at(2) + inv);
      a.blueValue = std::min(1.0, at(3) + inv);
      a.updateBitmap();
    });
    return;
  }

  if (!animsBackedUp) {
    backupAnimationMap = rt::makeStringMap();
    eachSheet(animationMap, [&](const std::string& name, SheetAnimation& a) {
      if (!a.tilesheet || !a.tilesheet->image()) return;
      backupAnimationMap->set(name, rt::Value(a.tilesheet->image()->clone()));
      a.tilesheet = copiedSheet(a);
      a.updateBitmap();
    });
    animsBackedUp = true;
  }

  eachSheet(animationMap, [&](const std::string&, SheetAnimation& a) {
    if (!a.tilesheet || !a.tilesheet->image()) return;
    auto& image = *a.tilesheet->image();
    if (kind == "NegativeFilter") {
      eachPixel(image, [](uint32_t& r, uint32_t& g, uint32_t& b) {
        r = 255 - r;
        g = 255 - g;
        b = 255 - b;
      });
    } else if (kind == "GrayscaleFilter") {
      eachPixel(image, [](uint32_t& r, uint32_t& g, uint32_t& b) {
        r = g = b = channel(std::trunc(0.5 * r + 0.5 * g + 0.5 * b));
      });
    } else {
      double m[20];
      for (int32_t k = 0; k < 20; ++k) m[k] = at(k + 1);
      eachPixel(image, [&m](uint32_t& r, uint32_t& g, uint32_t& b) {
        double R = r, G = g, B = b;
        r = channel(m[0] * R + m[1] * G + m[2] * B + m[4]);
        g = channel(m[5] * R + m[6] * G + m[7] * B + m[9]);
        b = channel(m[10] * R + m[11] * G + m[12] * B + m[14]);
      });
    }
  });
}

void Actor::clearFilters() {
  if (animsBackedUp) {
    if (!backupAnimationMap || !animationMap) return;
    for (auto& [name, value] : *backupAnimationMap) {
      auto original = value.as<platform::BitmapData>();
      auto object = animationMap->get(name).object();
      if (!original || !object || typeid(*object) != typeid(SheetAnimation)) continue;
      auto& a = static_cast<SheetAnimation&>(*object);
      if (a.tilesheet && a.tilesheet->image())
        a.tilesheet->image()->copyPixels(*original, original->rect(), platform::Point(0, 0));
      a.tint = false;
      a.updateBitmap();
    }
  } else if (tint) {
    eachSheet(animationMap, [](const std::string&, SheetAnimation& a) {
      a.tint = false;
      a.updateBitmap();
    });
  }
}

}  // namespace com::quentyl::models
