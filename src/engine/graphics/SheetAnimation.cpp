/*
 * Draws a sheet animation's current frame as a single tile, either into the object's own graphics
 * (updateBitmap, which clears needsUpdate) or into a G surface at a given position, angle and
 * opacity (draw). Both paths share the one data vector with different record layouts, so each
 * resizes and refills it before drawing. getCurrentImage copies the current frame out of the sheet
 * image into a separate bitmap.
 */
#include "engine/graphics/SheetAnimation.h"

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/graphics/G.h"

namespace com::quentyl::graphics {

using platform::Tilesheet;

SheetAnimation::SheetAnimation(platform::TilesheetPtr sheet, std::vector<int32_t> durs, int32_t fw, int32_t fh,
                               bool loop, models::actor::AnimationPtr model_)
    : FrameAnimation(durs, static_cast<int32_t>(durs.size()), loop, std::move(model_)),
      frameWidth(fw),
      frameHeight(fh),
      tilesheet(std::move(sheet)) {
  // The frame centre lands on the parent's origin: a 32×24 frame at SCALE 2 sits at (-32, -24).
  setX(-fw * 0.5 * Engine::SCALE);
  setY(-fh * 0.5 * Engine::SCALE);
  // Record layout: x, y, tile, red, green, blue, at full colour until tinted.
  data = {0, 0, 0, 1, 1, 1};
  updateBitmap();
}

int32_t SheetAnimation::drawFlags() const {
  // A tint takes precedence over any blend name. Only the exact names ADD, MULTIPLY and SCREEN
  // select a blend; any other name draws unblended.
  if (tint) return Tilesheet::TILE_RGB;
  if (blendName == "ADD") return Tilesheet::TILE_RGB | Tilesheet::TILE_BLEND_ADD;
  if (blendName == "MULTIPLY") return Tilesheet::TILE_RGB | Tilesheet::TILE_BLEND_MULTIPLY;
  if (blendName == "SCREEN") return Tilesheet::TILE_RGB | Tilesheet::TILE_BLEND_SCREEN;
  return Tilesheet::TILE_RGB;
}

void SheetAnimation::updateBitmap() {
  data.resize(6);
  data[0] = 0;
  data[1] = 0;
  data[2] = frameIndex;
  data[3] = tint ? redValue : 1;
  data[4] = tint ? greenValue : 1;
  data[5] = tint ? blueValue : 1;
  // The previous frame is cleared before drawing, and needsUpdate drops even when there is no
  // sheet to draw.
  graphics().clear();
  if (tilesheet) graphics().drawTiles(tilesheet, data, GameConfig::antialias(), drawFlags());
  needsUpdate = false;
}

void SheetAnimation::draw(const std::shared_ptr<G>& g, double x, double y, double angle, double alpha) {
  if (!g || !g->graphics || !tilesheet) return;
  data.resize(6);
  data[0] = x;
  data[1] = y;
  data[2] = frameIndex;
  data[3] = angle;
  data[4] = alpha;
  // The tint and blend that updateBitmap uses do not apply on this path.
  g->graphics->drawTiles(tilesheet, data, GameConfig::antialias(), Tilesheet::TILE_ROTATION | Tilesheet::TILE_ALPHA, 5);
}

platform::BitmapDataPtr SheetAnimation::getBitmap() { return tilesheet ? tilesheet->image() : nullptr; }

platform::BitmapDataPtr SheetAnimation::getCurrentImage() {
  // The frame size comes from the object's display size, truncated, not from frameWidth and
  // frameHeight; the copy starts fully transparent.
  double dw = width(), dh = height();
  int32_t w = rt::truncToInt(dw), h = rt::truncToInt(dh);
  auto out = platform::BitmapData::create(w, h, true, 0x00FFFFFF);
  auto sheet = getBitmap();
  if (sheet && framesAcross > 0) {
    // Frame i sits at column i % framesAcross and row i / framesAcross, so with framesAcross 4,
    // frame 6 is copied from (2w, 1h). With no sheet, or framesAcross of 0 or less, the blank
    // bitmap is returned.
    double sx = (frameIndex % framesAcross) * dw, sy = (frameIndex / framesAcross) * dh;
    out->copyPixels(*sheet, platform::Rectangle(sx, sy, w, h), platform::Point(0, 0));
  }
  return out;
}

RT_REFLECT(SheetAnimation, "com.quentyl.graphics.SheetAnimation", FrameAnimation) {
  c.field("tint", &SheetAnimation::tint)
      .field("redValue", &SheetAnimation::redValue)
      .field("greenValue", &SheetAnimation::greenValue)
      .field("blueValue", &SheetAnimation::blueValue)
      .field("blendName", &SheetAnimation::blendName)
      .field("framesAcross", &SheetAnimation::framesAcross)
      .field("frameWidth", &SheetAnimation::frameWidth)
      .field("frameHeight", &SheetAnimation::frameHeight)
      .method("updateBitmap", &SheetAnimation::updateBitmap)
      .method("getCurrentImage", &SheetAnimation::getCurrentImage)
      .method("getBitmap", &SheetAnimation::getBitmap);
}

}  // namespace com::quentyl::graphics
