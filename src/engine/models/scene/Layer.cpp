/*
 * Builds an interactive layer's display stack and moves it with the camera each step. The
 * constructor stacks the tile grid and five sprites in drawing order. updatePosition offsets the
 * layer and grid by the scroll factors, offsets the overlays by the negated camera position, and
 * compares the camera's tile cell with the last one to set cameraMoved.
 */
#include "engine/models/scene/Layer.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/models/Scene.h"

namespace com::quentyl::models::scene {

Layer::Layer(int32_t ID_, std::string layerName_, int32_t order_, double scrollFactorX_, double scrollFactorY_,
             double opacity_, std::optional<platform::BlendMode> blendMode, TileLayerPtr tiles_)
    : RegularLayer(ID_, std::move(layerName_), order_, scrollFactorX_, scrollFactorY_, opacity_, blendMode),
      tiles(std::move(tiles_)) {
  // cameraMoved starts true so the grid counts as moved on the first frame, whatever cell the
  // camera starts in.
  cameraOldY = 1;
  cameraOldX = 1;
  cameraMoved = true;
  // A layer built without tiles gets an empty grid, so tiles is never null after construction.
  if (!tiles) tiles = std::make_shared<TileLayer>();
  tiles->reset();
  // Without a blend mode the grid's blendName is the text "null".
  tiles->blendName = blendMode ? platform::blendModeText(*blendMode) : "null";
  underActors = std::make_shared<platform::Sprite>();
  actorContainer = std::make_shared<platform::Sprite>();
  overActors = std::make_shared<platform::Sprite>();
  overlay = std::make_shared<platform::Sprite>();
  bitmapOverlay = std::make_shared<platform::Sprite>();
  // Child order is drawing order: tiles at the bottom, bitmapOverlay on top.
  addChild(tiles);
  addChild(underActors);
  addChild(actorContainer);
  addChild(overActors);
  addChild(overlay);
  addChild(bitmapOverlay);
  drawnOn = true;
}

void Layer::updatePosition(double x, double y, double) {
  // Grid offset in pixels, scaled by the scroll factor and truncated toward zero.
  auto sx = rt::truncToInt(x * scrollFactorX);
  auto sy = rt::truncToInt(y * scrollFactorY);
  int32_t px, py;
  // With pixel snapping the camera is rounded to the nearest pixel, else truncated: x 10.6 gives
  // 11 snapped and 10 otherwise.
  if (GameConfig::pixelsnap()) {
    px = rt::truncToInt(std::floor(x + 0.5));
    py = rt::truncToInt(std::floor(y + 0.5));
  } else {
    px = rt::truncToInt(x);
    py = rt::truncToInt(y);
  }
  overlay->setX(-px);
  overlay->setY(-py);
  bitmapOverlay->setX(-px);
  bitmapOverlay->setY(-py);
  tiles->setPosition(-sx, -sy);
  setX(rt::truncToInt(px * scrollFactorX));
  setY(rt::truncToInt(py * scrollFactorY));
  int32_t cx = 0, cy = 0;
  if (Engine::engine && Engine::engine->scene) {
    const auto& s = *Engine::engine->scene;
    // Cells are measured in scaled pixels, and a zero tile size leaves the cell at 0 instead of
    // dividing by zero. Example: 32-pixel tiles at SCALE 2 make 64-pixel cells, so sx 130 puts the
    // camera in cell 2.
    double cellW = s.tileWidth * Engine::SCALE, cellH = s.tileHeight * Engine::SCALE;
    cx = cellW != 0 ? rt::truncToInt(sx / cellW) : 0;
    cy = cellH != 0 ? rt::truncToInt(sy / cellH) : 0;
  }
  // cameraMoved is only ever set here, never cleared, so it stays true until something else resets
  // it.
  if (cx != cameraOldX || cy != cameraOldY) cameraMoved = true;
  cameraOldX = cx;
  cameraOldY = cy;
}

RT_REFLECT(Layer, "com.quentyl.models.scene.Layer", layers::RegularLayer) {
  c.field("tiles", &Layer::tiles)
      .field("underActors", &Layer::underActors)
      .field("overActors", &Layer::overActors)
      .field("actorContainer", &Layer::actorContainer)
      .field("overlay", &Layer::overlay)
      .field("bitmapOverlay", &Layer::bitmapOverlay)
      .field("color", &Layer::color)
      .field("drawnOn", &Layer::drawnOn)
      .field("cameraMoved", &Layer::cameraMoved)
      .field("cameraOldX", &Layer::cameraOldX)
      .field("cameraOldY", &Layer::cameraOldY);
}

}  // namespace com::quentyl::models::scene
