/*
 * Loads a tileset's sheet image, pads it so each cell gets a one-pixel border of its own edge
 * pixels, and builds a tile sheet with one rectangle per tile. loadGraphics fetches the sheet,
 * lets each tile load its own image, then calls setupTilesheet, which needs pixels already set.
 * getImageSourceForTile and convertPixels share the padded layout of 2 pixels per cell before plus
 * 1.
 */
#include "engine/models/scene/Tileset.h"

#include "engine/Data.h"
#include "engine/Engine.h"

namespace com::quentyl::models::scene {

Tileset::Tileset(int32_t id, int32_t atlas, std::string n, int32_t across, int32_t down, int32_t tw, int32_t th,
                 std::shared_ptr<std::vector<TilePtr>> t)
    : Resource(id, std::move(n), atlas),
      framesAcross(across),
      framesDown(down),
      tileWidth(tw),
      tileHeight(th),
      tiles(t ? std::move(t) : std::make_shared<std::vector<TilePtr>>()) {
  // Graphics load at construction only while the atlas is active and holdGraphics is unset.
  if (!holdGraphics && isAtlasActive()) loadGraphics();
}

TilePtr Tileset::tile(int32_t tileID) const {
  if (tileID < 0 || static_cast<size_t>(tileID) >= tiles->size()) return nullptr;
  return (*tiles)[static_cast<size_t>(tileID)];
}

void Tileset::graphicFiles(std::vector<GraphicFile>& out) const {
  const std::string key = std::to_string(ID) + ".png";
  out.push_back({key, "assets/graphics/" + Engine::IMG_BASE + "/tileset-" + key});
}

void Tileset::loadGraphics() {
  std::vector<GraphicFile> files;
  graphicFiles(files);
  // files holds the one entry pushed by graphicFiles.
  pixels = Data::get()->getGraphicAsset(files[0].key, files[0].path).as<platform::BitmapData>();
  for (auto& t : *tiles)
    if (t) t->loadGraphics();
  // A tileset with no tiles gets no tile sheet.
  if (!tiles->empty()) setupTilesheet();
}

void Tileset::unloadGraphics() {
  pixels = nullptr;
  tilesheet = nullptr;
  for (auto& t : *tiles)
    if (t) t->unloadGraphics();
  // Drops the cached sheet under the same key loadGraphics used.
  if (Data::instance) Data::instance->resourceAssets->remove(std::to_string(ID) + ".png");
}

void Tileset::setupTilesheet() {
  sheetMap.clear();
  if (!pixels) return;
  tilesheet = std::make_shared<platform::Tilesheet>(convertPixels(*pixels));
  int32_t k = 0;
  for (auto& t : *tiles)
    if (t) {
      tilesheet->addTileRect(getImageSourceForTile(t->tileID, tileWidth, tileHeight));
      // k counts only non-null tiles, so ids and rectangle indices part at gaps: tiles [A, null,
      // B] map id 0 to 0 and id 2 to 1.
      sheetMap[t->tileID] = k++;
    }
}

platform::Rectangle Tileset::getImageSourceForTile(int32_t tileID, int32_t w, int32_t h) const {
  const double sw = w * Engine::SCALE, sh = h * Engine::SCALE;
  platform::Rectangle r(0, 0, sw, sh);
  if (auto t = tile(tileID); t && framesAcross > 0) {
    // Example: w 16, SCALE 2, framesAcross 8, frameIndex 10 give sw 32, row 1, col 2, so x = 64 +
    // 4 + 1 = 69 and y = 32 + 2 + 1 = 35.
    const int32_t row = t->frameIndex / framesAcross, col = t->frameIndex % framesAcross;
    r.x = col * sw + 2 * col + 1;
    r.y = row * sh + 2 * row + 1;
  }
  return r;
}

platform::BitmapDataPtr Tileset::convertPixels(const platform::BitmapData& image) const {
  const int32_t tw = rt::truncToInt(tileWidth * Engine::SCALE), th = rt::truncToInt(tileHeight * Engine::SCALE);
  const int32_t across = tw > 0 ? image.width() / tw : 0, down = th > 0 ? image.height() / th : 0;
  // Example: a 64 by 32 image with 32-pixel cells has 2 by 1 cells and pads to 68 by 34; cell 1
  // starts at x = 35.
  const int32_t outW = image.width() + 2 * across, outH = image.height() + 2 * down;
  auto out = std::make_shared<platform::BitmapData>(outW, outH, true, 0);
  if (across <= 0 || down <= 0) return out;
  const auto& src = image.pixels();
  auto& dst = out->mutablePixels();
  auto at = [outW](int32_t x, int32_t y) {
    return static_cast<size_t>(y) * static_cast<size_t>(outW) + static_cast<size_t>(x);
  };
  for (int32_t r = 0; r < down; ++r)
    for (int32_t c = 0; c < across; ++c) {
      const int32_t x0 = c * tw + 2 * c + 1, y0 = r * th + 2 * r + 1;
      for (int32_t y = 0; y < th; ++y) {
        const uint32_t* from = src.data() + static_cast<size_t>(r * th + y) * static_cast<size_t>(image.width()) +
                               static_cast<size_t>(c * tw);
        std::copy(from, from + tw, dst.begin() + static_cast<std::ptrdiff_t>(at(x0, y0 + y)));
      }
      // The top and bottom border rows copy the cell's edge rows; the border's corners keep the
      // fill value.
      for (int32_t x = x0; x < x0 + tw; ++x) {
        dst[at(x, y0 - 1)] = dst[at(x, y0)];
        dst[at(x, y0 + th)] = dst[at(x, y0 + th - 1)];
      }
      for (int32_t y = y0; y < y0 + th; ++y) {
        dst[at(x0 - 1, y)] = dst[at(x0, y)];
        dst[at(x0 + tw, y)] = dst[at(x0 + tw - 1, y)];
      }
    }
  // Pixels were written directly, so the image is flagged as changed.
  out->markDirty();
  return out;
}

RT_REFLECT(Tileset, "com.quentyl.models.scene.Tileset", Resource) {
  c.field("framesAcross", &Tileset::framesAcross)
      .field("framesDown", &Tileset::framesDown)
      .field("tileWidth", &Tileset::tileWidth)
      .field("tileHeight", &Tileset::tileHeight)
      .field("pixels", &Tileset::pixels)
      .method("setupTilesheet", &Tileset::setupTilesheet);
}

}  // namespace com::quentyl::models::scene
