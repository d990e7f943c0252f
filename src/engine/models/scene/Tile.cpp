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
    : tileID(id), collisionID(collision), metadata(std::move(meta)), frameIndex(frame), durations(std::move(durs)),
      parent(owner) {
  if (format) {
    autotileFormat = std::move(format);
    autotileMergeSet = std::move(mergeSet);
    for (int32_t i = 0; i < autotileFormat->autotileArrayLength; ++i)
      autotiles.push_back(std::make_shared<Tile>(tileID, collisionID, metadata, frameIndex, durations, nullptr, nullptr, parent));
  }
  if (parent) {
    auto atlas = GameModel::get()->atlas(parent->atlasID);
    if (atlas && atlas->active) loadGraphics();
  }
  currFrame = 0;
  currTime = 0;
  updateSource = false;
}

std::string Tile::imageKey() const { return std::to_string(parent ? parent->ID : 0) + "-" + std::to_string(tileID) + ".png"; }

void Tile::loadGraphics() {
  if (durations.size() <= 1 && !autotileFormat) return;
  pixels = Data::get()->getGraphicAsset(
      imageKey(), "assets/graphics/" + Engine::IMG_BASE + "/tileset-" + imageKey());
}

void Tile::unloadGraphics() {
  if (pixels.isNull()) return;
  pixels = rt::Value();
  Data::get()->resourceAssets->remove(imageKey());
}

void Tile::update(double elapsedTime) {
  if (durations.size() == 1) return;
  currTime += rt::truncToInt(std::floor(elapsedTime));
  size_t frame = static_cast<size_t>(currFrame);
  int32_t duration = frame < durations.size() ? durations[frame] : 0;
  if (duration >= currTime) return;
  currTime -= duration;
  updateSource = true;
  currFrame = currFrame + 1 >= static_cast<int32_t>(durations.size()) ? 0 : currFrame + 1;
}

RT_REFLECT(Tile, "com.quentyl.models.scene.Tile", rt::Object) {
  c.field("tileID", &Tile::tileID)
      .field("collisionID", &Tile::collisionID)
      .field("metadata", &Tile::metadata)
      .field("frameIndex", &Tile::frameIndex)
      .field("currFrame", &Tile::currFrame)
      .field("currTime", &Tile::currTime)
      .field("updateSource", &Tile::updateSource);
}

}  // namespace com::quentyl::models::scene
