// Engine: the terrain of tile cells (see setTileTerrain).

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/Tile.h"
#include "engine/physics/B2PolygonShape.h"

namespace com::quentyl {

namespace {

// The tile's collision polygon, drawn for a 32-pixel tile, scaled to the scene's tile
// size; null when the game model has no usable polygon for it.
std::shared_ptr<b2PolygonShape> tilePolygon(const models::scene::Tile& tile, const models::Scene& scene) {
  auto model = models::GameModel::get();
  auto found = model->shapes.find(tile.collisionID);
  if (found == model->shapes.end() || !found->second) return nullptr;
  const b2PolygonShape& shape = *found->second;
  std::vector<b2Vec2> vertices;
  // Each vertex is scaled by the tile size over 32 (0.03125 = 1/32). A vertex at x = 32 on a scene
  // with 16-pixel tiles lands at x = 16, so the shape covers the tile whatever the tile size is.
  for (int32_t i = 0; i < shape.m_count; ++i)
    vertices.emplace_back(static_cast<float>(shape.m_vertices[i].x * scene.tileWidth * 0.03125),
                          static_cast<float>(shape.m_vertices[i].y * scene.tileHeight * 0.03125));
  return physics::B2PolygonShape::asArray(vertices);
}

}  // namespace

// The key joins the cell's pixel position and the layer ID, so each cell of each layer has its own
// key. setTileTerrain uses it to find the actor it made for that cell before.
std::string Engine::dynamicTileKey(double x, double y, int32_t layerID) {
  return "ID-" + rt::Value(x).toString() + "-" + rt::Value(y).toString() + "-" + std::to_string(layerID);
}

void Engine::setTileTerrain(const std::shared_ptr<models::scene::Layer>& layer, int32_t row, int32_t col,
                            const std::shared_ptr<models::scene::Tile>& tile) {
  if (!layer || !scene) return;
  const bool solid = tile && tile->collisionID != -1;
  // Without physics the terrain is only the layer's solidity grid, when the layer has one: the
  // cell's flag is set or cleared and no actor is made.
  if (NO_PHYSICS) {
    if (auto& grid = layer->tiles->grid) grid->setTile(col, row, solid);
    return;
  }
  const double x = col * scene->tileWidth, y = row * scene->tileHeight;
  const std::string key = dynamicTileKey(x, y, layer->ID);
  // Any earlier tile actor at this cell is removed before a new one is made. This happens whether
  // or not the new tile is solid, so replacing a tile leaves one actor and clearing it leaves
  // none.
  if (dynamicTiles) {
    if (auto old = dynamicTiles->get(key).as<models::Actor>()) removeActor(old);
    dynamicTiles->remove(key);
  }
  if (!solid) return;
  // No polygon in the game model for the tile's collision ID leaves the cell without an actor,
  // even though the tile counts as solid.
  if (auto polygon = tilePolygon(*tile, *scene))
    behavior::Script::createDynamicTile(polygon, toPhysicalUnits(x), toPhysicalUnits(y), layer->ID, scene->tileWidth,
                                        scene->tileHeight);
}

}  // namespace com::quentyl
