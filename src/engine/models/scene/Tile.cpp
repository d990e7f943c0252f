/*
 * Loads, cuts and animates the graphics of one tileset tile. An animated tile or an autotile
 * fetches one image from the asset store. An animated tile cuts it into frame rectangles, while an
 * autotile builds one strip per variant from quarter-tile cells and hands each strip to a child
 * tile. update advances the current frame by elapsed time and raises updateSource when the frame
 * changes; unloadGraphics drops the pixels and the cached image.
 */
#include "engine/models/scene/Tile.h"

#include <cmath>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/models/Atlas.h"
#include "engine/models/GameModel.h"
#include "engine/models/scene/Tileset.h"

namespace com::quentyl::models::scene {

Tile::Tile(int32_t id, int32_t collision, std::string meta, int32_t frame, std::vector<int32_t> durs,
           AutotileFormatPtr format, rt::IntMapPtr mergeSet, Tileset* owner)
    : tileID(id),
      collisionID(collision),
      metadata(std::move(meta)),
      frameIndex(frame),
      parent(owner),
      durations(std::move(durs)) {
  if (format) {
    autotileFormat = std::move(format);
    autotileMergeSet = std::move(mergeSet);
    // One child tile per variant, sharing this tile's ID, collision, metadata and durations but
    // built with no format or merge set.
    for (int32_t i = 0; i < autotileFormat->autotileArrayLength; ++i)
      autotiles.push_back(
          std::make_shared<Tile>(tileID, collisionID, metadata, frameIndex, durations, nullptr, nullptr, parent));
  }
  // Graphics load at once only when the tile has a tileset, game data exists and the tileset's
  // atlas is active; otherwise the tile starts with no pixels.
  if (parent && Data::instance) {
    auto atlas = GameModel::get()->atlas(parent->atlasID);
    if (atlas && atlas->active) loadGraphics();
  }
  // Frame state is reset after loading because loadAnimationPixels leaves currFrame at the last
  // frame index.
  currFrame = 0;
  currTime = 0;
  updateSource = false;
}

// Tileset 3, tile 12 gives "3-12.png"; a tile without a tileset uses 0.
std::string Tile::imageKey() const {
  return std::to_string(parent ? parent->ID : 0) + "-" + std::to_string(tileID) + ".png";
}

void Tile::loadGraphics() {
  platform::BitmapDataPtr image;
  // Only animated tiles and autotiles fetch an image; a plain tile passes null on and keeps no
  // pixels.
  if (isAnimated() || isAutotile())
    image = Data::get()
                ->getGraphicAsset(imageKey(), "assets/graphics/" + Engine::IMG_BASE + "/tileset-" + imageKey())
                .as<platform::BitmapData>();
  if (!isAutotile()) {
    loadAnimationPixels(image);
    return;
  }
  if (!image) return;
  auto strips = createAutotileAnimations(image, *autotileFormat);
  // Strip i goes to child variant i; when the counts differ, the extra strips or children are left
  // unused.
  for (size_t i = 0; i < strips.size() && i < autotiles.size(); ++i) autotiles[i]->loadAnimationPixels(strips[i]);
}

void Tile::loadAnimationPixels(const platform::BitmapDataPtr& image) {
  if (!image) return;
  pixels = image;
  data = std::make_shared<platform::Tilesheet>(image);
  // Without a tileset the frame size is 0 by 0.
  const int32_t w = parent ? parent->tileWidth : 0, h = parent ? parent->tileHeight : 0;
  // One rectangle per duration, frame i cut i tile widths along the strip; currFrame is borrowed
  // for the cut.
  for (size_t i = 0; i < durations.size(); ++i) {
    currFrame = static_cast<int32_t>(i);
    data->addTileRect(getSource(w, h));
  }
}

platform::Rectangle Tile::getSource(int32_t tileWidth, int32_t tileHeight) const {
  // Frames lie side by side in one row, in scaled pixels: frame 2 of 16-pixel tiles at SCALE 2
  // starts at x 64.
  return platform::Rectangle(currFrame * tileWidth * Engine::SCALE, 0, tileWidth * Engine::SCALE,
                             tileHeight * Engine::SCALE);
}

platform::Rectangle& Tile::sourceRect(const platform::Point& corner, int32_t offsetX) {
  // corner counts in quarter sizes (rect's width and height) and offsetX picks the frame block:
  // with an 8 by 8 quarter and offset 0, corner (3, 1) reads from x 24, y 8.
  rect.x = rect.width * corner.x + offsetX;
  rect.y = rect.height * corner.y;
  return rect;
}

std::vector<platform::BitmapDataPtr> Tile::createAutotileAnimations(const platform::BitmapDataPtr& image,
                                                                    const AutotileFormat& format) {
  std::vector<platform::BitmapDataPtr> strips;
  const int32_t n = static_cast<int32_t>(durations.size());
  // Returns no strips, so no child gets pixels, when the image, frames or layout are empty.
  if (!image || n <= 0 || format.tilesAcross <= 0 || format.tilesDown <= 0) return strips;
  // The image holds n frame blocks side by side, each tilesAcross cells wide and tilesDown tall:
  // 384 by 96 with 4 durations, 3 across and 2 down gives 32 by 48 cells.
  const int32_t fw = rt::truncToInt(static_cast<double>(image->width()) / n / format.tilesAcross);
  const int32_t fh = rt::truncToInt(static_cast<double>(image->height()) / format.tilesDown);
  if (fw <= 0 || fh <= 0) return strips;
  // The quarter size is stored in rect because sourceRect reads it from there.
  const int32_t hw = rt::truncToInt(fw * 0.5), hh = rt::truncToInt(fh * 0.5);
  rect.width = hw;
  rect.height = hh;
  for (const CornersPtr& c : format.animCorners) {
    // A variant with null corners gets a strip filled with 0 and nothing copied into it.
    auto strip = std::make_shared<platform::BitmapData>(fw * n, fh, true, c ? 0xFFFFFFFF : 0);
    for (int32_t b = 0; c && b < n; ++b) {
      // off moves the source to frame b's block in the image, dx to frame b's cell in the strip.
      const int32_t off = format.tilesAcross * fw * b, dx = b * fw;
      const std::pair<const platform::Point&, platform::Point> quarters[] = {
          {c->tl, {static_cast<double>(dx), 0}},
          {c->tr, {static_cast<double>(dx + hw), 0}},
          {c->br, {static_cast<double>(dx + hw), static_cast<double>(hh)}},
          {c->bl, {static_cast<double>(dx), static_cast<double>(hh)}}};
      // The four quarters go to the cell's top-left, top-right, bottom-right and bottom-left.
      for (auto& [from, to] : quarters) strip->copyPixels(*image, sourceRect(from, off), to);
    }
    strips.push_back(strip);
  }
  return strips;
}

void Tile::unloadGraphics() {
  pixels = nullptr;
  data = nullptr;
  for (auto& variant : autotiles) {
    variant->pixels = nullptr;
    variant->data = nullptr;
  }
  // Only animated tiles and autotiles fetched a shared image, so only they remove it under the
  // same key.
  if ((isAnimated() || isAutotile()) && Data::instance) Data::instance->resourceAssets->remove(imageKey());
}

void Tile::update(double elapsedTime) {
  // A single-frame tile never advances. With no durations, a positive step still sets updateSource
  // while currFrame stays 0.
  if (durations.size() == 1) return;
  currTime += rt::truncToInt(std::floor(elapsedTime));
  const size_t frame = static_cast<size_t>(currFrame);
  const int32_t duration = frame < durations.size() ? durations[frame] : 0;
  // The frame is kept while its duration covers currTime, and leftover time carries over:
  // durations {100, 50} with currTime 130 on frame 0 leave currTime 30 on frame 1. At most one
  // frame is advanced per call.
  if (duration >= currTime) return;
  currTime -= duration;
  updateSource = true;
  // Wraps back to frame 0 after the last frame.
  currFrame = currFrame + 1 >= static_cast<int32_t>(durations.size()) ? 0 : currFrame + 1;
}

RT_REFLECT(Tile, "com.quentyl.models.scene.Tile", rt::Object) {
  c.field("tileID", &Tile::tileID)
      .field("collisionID", &Tile::collisionID)
      .field("metadata", &Tile::metadata)
      .field("frameIndex", &Tile::frameIndex)
      .field("autotileFormat", &Tile::autotileFormat)
      .field("autotileMergeSet", &Tile::autotileMergeSet)
      .field("pixels", &Tile::pixels)
      .field("currFrame", &Tile::currFrame)
      .field("currTime", &Tile::currTime)
      .field("updateSource", &Tile::updateSource)
      .method("update", &Tile::update);
}

}  // namespace com::quentyl::models::scene
