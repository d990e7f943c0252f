#include "engine/models/scene/Tileset.h"

#include "engine/Data.h"
#include "engine/Engine.h"

namespace com::quentyl::models::scene {

Tileset::Tileset(int32_t id, int32_t atlas, std::string n, int32_t across, int32_t down, int32_t tw, int32_t th,
                 std::shared_ptr<std::vector<TilePtr>> t)
    : Resource(id, std::move(n), atlas), framesAcross(across), framesDown(down), tileWidth(tw), tileHeight(th),
      tiles(t ? std::move(t) : std::make_shared<std::vector<TilePtr>>()) {
  if (isAtlasActive()) loadGraphics();
}

void Tileset::loadGraphics() {
  std::string key = std::to_string(ID) + ".png";
  pixels = Data::get()->getGraphicAsset(key, "assets/graphics/" + Engine::IMG_BASE + "/tileset-" + key);
  for (auto& tile : *tiles)
    if (tile) tile->loadGraphics();
  if (!tiles->empty()) setupTilesheet();
}

void Tileset::unloadGraphics() {
  pixels = rt::Value();
  Data::get()->resourceAssets->remove(std::to_string(ID) + ".png");
  for (auto& tile : *tiles)
    if (tile) tile->unloadGraphics();
}

void Tileset::setupTilesheet() {
  sheetMap.clear();
  if (pixels.isNull()) return;
  int32_t k = 0;
  for (auto& tile : *tiles)
    if (tile) sheetMap[tile->tileID] = k++;
}

RT_REFLECT(Tileset, "com.quentyl.models.scene.Tileset", Resource) {
  c.field("framesAcross", &Tileset::framesAcross)
      .field("framesDown", &Tileset::framesDown)
      .field("tileWidth", &Tileset::tileWidth)
      .field("tileHeight", &Tileset::tileHeight);
}

}  // namespace com::quentyl::models::scene
