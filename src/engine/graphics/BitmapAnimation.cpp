/*
 * Implements the sheet-based frame animation. The constructor sizes the frame cell and the frame
 * image, and placeRegion picks the sheet rectangle of the current frame. updateBitmap copies that
 * rectangle into the image the object displays and then clears needsUpdate. draw pushes that same
 * image to a canvas as one tile, so both the display list and draw show only what the last
 * updateBitmap copied.
 */
#include "engine/graphics/BitmapAnimation.h"

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/graphics/G.h"
#include "engine/models/Actor.h"
#include "platform/display/Tilesheet.h"

namespace com::quentyl::graphics {

BitmapAnimation::BitmapAnimation(platform::BitmapDataPtr sheet_, int32_t frames, int32_t across_, int32_t down_,
                                 std::vector<int32_t> durations_, bool loop, models::actor::AnimationPtr model_)
    : FrameAnimation(std::move(durations_), frames, loop, std::move(model_)),
      sheet(std::move(sheet_)),
      across(across_),
      down(down_) {
  // A 128 by 64 sheet with across 4 and down 2 gives 32 by 32 frames and an offset of minus 16
  // times SCALE on both axes. A missing sheet or a zero count gives a size of 0.
  const int32_t sw = sheet ? sheet->width() : 0, sh = sheet ? sheet->height() : 0;
  frameWidth = across > 0 ? sw / across : 0;
  frameHeight = down > 0 ? sh / down : 0;
  frame_ = std::make_shared<platform::Bitmap>(platform::BitmapData::create(frameWidth, frameHeight));
  frame_->setSmoothing(GameConfig::antialias());
  addChild(frame_);
  if (across > 0) setX(-(sw / (2.0 * across)) * Engine::SCALE);
  if (down > 0) setY(-(sh / (2.0 * down)) * Engine::SCALE);
  // A single-frame animation counts as finished from the start.
  finished = numFrames <= 1;
  updateBitmap();
}

void BitmapAnimation::placeRegion() {
  // Frame 6 of a four-across sheet of 32-pixel frames is column 2, row 1, so the region starts at
  // (64, 32).
  const int32_t perRow = across > 0 ? across : 1;
  region->setTo(static_cast<double>(frameIndex % perRow) * frameWidth,
                static_cast<double>(frameIndex / perRow) * frameHeight, frameWidth, frameHeight);
}

void BitmapAnimation::updateBitmap() {
  placeRegion();
  auto image = getCurrentImage();
  if (image) {
    image->fillRect(image->rect(), 0);
    if (sheet) image->copyPixels(*sheet, *region, *pt);
  }
  needsUpdate = false;
}

void BitmapAnimation::draw(const std::shared_ptr<G>& g, double x, double y, double angle, double) {
  auto image = getCurrentImage();
  if (!g || !g->canvas || !image) return;
  g->rect->setTo(0, 0, image->width(), image->height());
  double px = g->x + x * g->scaleX, py = g->y + y * g->scaleY;
  // When actors are drawn, the camera offset is added unless the interface's actor is anchored to
  // the screen. Other drawing is not shifted.
  if (g->drawActor && (!g->actor || !g->actor->isAnchoredToScreen())) px += Engine::cameraX, py += Engine::cameraY;
  g->point->setTo(px, py);
  auto tiles = std::make_shared<platform::Tilesheet>(image);
  tiles->addTileRect(*g->rect);
  int32_t flags = platform::Tilesheet::TILE_ALPHA;
  // Without rotation, each tile is x, y, tile 0, alpha. With rotation, the angle goes before
  // alpha, and TILE_ROTATION tells drawTiles to read it.
  if (angle == 0) {
    g->data.assign({px, py, 0, g->alpha});
  } else {
    g->data.assign({px, py, 0, angle, g->alpha});
    flags |= platform::Tilesheet::TILE_ROTATION;
  }
  g->canvas->graphics().drawTiles(tiles, g->data, GameConfig::antialias(), flags);
}

RT_REFLECT(BitmapAnimation, "com.quentyl.graphics.BitmapAnimation", FrameAnimation) {
  c.field("sheet", &BitmapAnimation::sheet)
      .field("across", &BitmapAnimation::across)
      .field("down", &BitmapAnimation::down)
      .field("frameWidth", &BitmapAnimation::frameWidth)
      .field("frameHeight", &BitmapAnimation::frameHeight)
      .field("region", &BitmapAnimation::region)
      .field("pt", &BitmapAnimation::pt)
      .property("bitmapData", &BitmapAnimation::getCurrentImage, nullptr)
      .method("updateBitmap", &BitmapAnimation::updateBitmap)
      .method("getCurrentImage", &BitmapAnimation::getCurrentImage);
}

}  // namespace com::quentyl::graphics
