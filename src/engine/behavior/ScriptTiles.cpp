// Script statics: reading and changing the tiles of the running scene's tile layers.
// Placing or removing a tile also places or removes its terrain through the engine
// (Engine::setTileTerrain) and asks for a redraw of the tile layers. Reading a layer
// that does not exist gives no tile; changing one is traced and does nothing.

#include <cmath>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/Scene.h"
#include "engine/models/actor/Collision.h"
#include "engine/models/actor/CollisionPoint.h"
#include "engine/models/actor/Group.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/Tileset.h"
#include "engine/physics/B2FixtureDef.h"
#include "engine/utils/Utils.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"

namespace com::quentyl::behavior {

using models::scene::Layer;
using models::scene::TileLayer;
using models::scene::Tileset;

namespace {

// Null when there is no engine, no layer matches, or the match is not a tile-and-actor Layer (the
// dynamic cast fails).
std::shared_ptr<Layer> tileAndActorLayer(int32_t refType, const std::string& ref) {
  return Script::engine ? std::dynamic_pointer_cast<Layer>(Script::engine->getLayer(refType, ref)) : nullptr;
}

// Every row, column and id coming in as a double goes through this one conversion, so reads and
// writes resolve to the same cell.
int32_t cell(double v) { return rt::truncToInt(v); }

// The first solid tile at the cell over every tile-and-actor layer, in scene order.
Script::TilePtr solidTileOnAnyLayer(int32_t row, int32_t col) {
  // A collisionID of -1 is treated as "not solid" here and in tileCollisionAt and
  // getTileForCollision.
  if (!Script::engine || !Script::engine->interactiveLayers) return nullptr;
  for (auto& v : Script::engine->interactiveLayers->items)
    if (auto layer = v.as<Layer>())
      if (auto tile = layer->tiles->getTileAt(row, col); tile && tile->collisionID != -1) return tile;
  return nullptr;
}

}  // namespace

// Returns the layer as found, possibly null; only the trace tells a script that the change was
// dropped.
std::shared_ptr<models::scene::layers::RegularLayer> Script::layerToChange(int32_t refType, const std::string& ref) {
  auto layer = engine ? engine->getLayer(refType, ref) : nullptr;
  if (!layer) RT_TRACE("Layer does not exist: " + ref);
  return layer;
}

std::shared_ptr<TileLayer> Script::getTileLayerAt(int32_t refType, const std::string& ref) {
  auto layer = tileAndActorLayer(refType, ref);
  return layer ? layer->tiles : nullptr;
}

Script::TilePtr Script::getTileAt(double row, double col, int32_t refType, const std::string& ref) {
  auto tiles = getTileLayerAt(refType, ref);
  return tiles ? tiles->getTileAt(cell(row), cell(col)) : nullptr;
}

bool Script::tileExistsAt(double row, double col, int32_t refType, const std::string& ref) {
  return getTileAt(row, col, refType, ref) != nullptr;
}

bool Script::tileCollisionAt(double row, double col, int32_t refType, const std::string& ref) {
  // A name reference whose leading integer is negative, such as "-1", means "any layer": the check
  // goes over all interactive layers instead of one.
  if (refType == 0 && rt::parseIntPrefix(ref) < 0) return solidTileOnAnyLayer(cell(row), cell(col)) != nullptr;
  auto tile = getTileAt(row, col, refType, ref);
  return tile && tile->collisionID != -1;
}

int32_t Script::getTileIDAt(double row, double col, int32_t refType, const std::string& ref) {
  auto tile = getTileAt(row, col, refType, ref);
  // -1 for a missing layer or an empty cell.
  return tile ? tile->tileID : -1;
}

int32_t Script::getTileColIDAt(double row, double col, int32_t refType, const std::string& ref) {
  auto tile = getTileAt(row, col, refType, ref);
  return tile ? tile->collisionID : -1;
}

std::string Script::getTileDataAt(double row, double col, int32_t refType, const std::string& ref) {
  auto tile = getTileAt(row, col, refType, ref);
  return tile ? tile->metadata : std::string();
}

int32_t Script::getTilesetIDAt(double row, double col, int32_t refType, const std::string& ref) {
  auto tile = getTileAt(row, col, refType, ref);
  return tile && tile->parent ? tile->parent->ID : -1;
}

// A numeric axis of 0 selects tileWidth (x); any other axis, including a non-number, selects
// tileHeight. With tileWidth 32, position 70 gives floor(2.19) = 2, and position -5 gives
// floor(-0.16) = -1, not 0. A size of 0 or less returns 0 before dividing.
int32_t Script::getTilePosition(const rt::Value& axis, const rt::Value& position) {
  if (!engine || !engine->scene) return 0;
  const bool across = axis.isNumber() && axis.toFloat() == 0;
  const int32_t size = across ? engine->scene->tileWidth : engine->scene->tileHeight;
  if (size <= 0) return 0;
  return rt::truncToInt(std::floor((position.isNull() ? 0 : position.toFloat()) / size));
}

int32_t Script::getTilesetIDByName(const std::string& name) {
  // Looks the tileset up by name in the resource map; -1 when the name is missing or names another
  // kind of resource.
  auto tileset = Data::get()->resourceMap->get(name).as<Tileset>();
  return tileset ? tileset->ID : -1;
}

Script::TilePtr Script::getTileForCollision(const std::shared_ptr<models::actor::Collision>& event,
                                            const std::shared_ptr<models::actor::CollisionPoint>& point) {
  if (!event || !point || !engine || !engine->scene) return nullptr;
  if (!event->thisCollidedWithTile && !event->otherCollidedWithTile) return nullptr;
  // Converts physics units to pixels and rounds to the nearest pixel, halves going up.
  auto pixels = [](double v) { return rt::truncToInt(std::floor(Engine::toPixelUnits(v) + 0.5)); };
  int32_t nx = pixels(point->normalX), ny = pixels(point->normalY), x = pixels(point->x), y = pixels(point->y);
  // The normal is negated when "this" side is the tile, so that both cases share one orientation.
  if (event->thisCollidedWithTile) {
    nx = -nx;
    ny = -ny;
  }
  const int32_t tw = engine->scene->tileWidth, th = engine->scene->tileHeight;
  // On a negative normal with the contact exactly on a tile edge, the point steps back one pixel
  // into the lower cell. With tileWidth 32, x 64 and nx -1, x becomes 63, which is column 1
  // instead of 2. A zero tile size skips the modulo.
  if (nx < 0 && tw != 0 && x % tw == 0) --x;
  if (ny < 0 && th != 0 && y % th == 0) --y;
  // The row comes from y through axis 1 (tileHeight), and the column from x through axis 0
  // (tileWidth).
  return solidTileOnAnyLayer(getTilePosition(rt::Value(1), rt::Value(y)), getTilePosition(rt::Value(0), rt::Value(x)));
}

std::string Script::getTileDataForCollision(const std::shared_ptr<models::actor::Collision>& event,
                                            const std::shared_ptr<models::actor::CollisionPoint>& point) {
  auto tile = getTileForCollision(event, point);
  return tile ? tile->metadata : std::string();
}

void Script::setTileAt(double row, double col, int32_t refType, const std::string& ref, double tilesetID,
                       double tileID) {
  // Only a tile-and-actor Layer can take tiles; any other layer kind returns silently here.
  auto layer = std::dynamic_pointer_cast<Layer>(layerToChange(refType, ref));
  if (!layer) return;
  // A missing tileset resource leaves tile null, so the cell is cleared. A resource that exists
  // but is not a Tileset throws "Invalid Cast".
  rt::Value resource = Data::get()->resources->get(cell(tilesetID));
  auto tileset = resource.as<Tileset>();
  if (!resource.isNull() && !tileset) rt::throwText("Invalid Cast");
  TilePtr tile = tileset ? tileset->tile(cell(tileID)) : nullptr;
  const int32_t r = cell(row), c = cell(col);
  layer->tiles->setTileAt(r, c, tile);
  if (tile) {
    auto& animated = engine->animatedTiles;
    // Animated tiles with pixels join the engine's animated list once; the contains check keeps a
    // tile placed in many cells from being pushed again.
    if (tile->pixels && tile->isAnimated() && animated && !animated->contains(rt::Value(tile)))
      animated->push(rt::Value(tile));
  }
  // Terrain follows the stored tile, null included. The tileUpdated flag asks for the tile layers
  // to be redrawn.
  engine->setTileTerrain(layer, r, c, tile);
  engine->tileUpdated = true;
}

void Script::removeTileAt(double row, double col, int32_t refType, const std::string& ref) {
  auto layer = std::dynamic_pointer_cast<Layer>(layerToChange(refType, ref));
  if (!layer) return;
  const int32_t r = cell(row), c = cell(col);
  // An empty cell returns at once, so no terrain change and no redraw request happen. Otherwise
  // terrain is removed while the tile is still stored, and only then is the cell cleared.
  if (!layer->tiles->getTileAt(r, c)) return;
  engine->setTileTerrain(layer, r, c, nullptr);
  layer->tiles->setTileAt(r, c, nullptr);
  engine->tileUpdated = true;
}

// Builds an invisible actor named "Terrain" whose fixture has the given shape in the TERRAIN_ID
// group. It is moved to the layer, added to the terrain group when that exists, and recorded in
// dynamicTiles under a key made from its pixel position and layer.
void Script::createDynamicTile(const std::shared_ptr<b2PolygonShape>& shape, double x, double y, int32_t layerID,
                               double width, double height) {
  if (!shape || !engine) return;
  auto fixture = std::make_shared<physics::B2FixtureDef>();
  fixture->shape = shape;
  fixture->groupID = models::GameModel::TERRAIN_ID;
  auto terrain = models::Actor::create(engine, utils::Utils::INTEGER_MAX, models::GameModel::TERRAIN_ID, x, y, layerID,
                                       width, height, nullptr, rt::makeStringMap(), nullptr, nullptr, false, true,
                                       false, false, rt::Value(fixture));
  terrain->setName("Terrain");
  terrain->setVisible(false);
  engine->moveActorToLayer(terrain, layerID);
  if (auto group = engine->getGroup(models::GameModel::TERRAIN_ID)) group->addChild(rt::Value(terrain));
  if (engine->dynamicTiles)
    engine->dynamicTiles->set(Engine::dynamicTileKey(Engine::toPixelUnits(x), Engine::toPixelUnits(y), layerID),
                              rt::Value(terrain));
}

}  // namespace com::quentyl::behavior
