// Tiles in the running engine, over the sample's tiled room (scene 9810, 30 by 8 cells
// of 32 pixels on a screen of 15): redraws as the camera moves and tiles animate,
// solid tiles placed and removed at run time with their terrain, and the tile statics
// of scripts.

#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "SimpleCollisionScene.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/Scene.h"
#include "engine/models/actor/Collision.h"
#include "engine/models/actor/CollisionPoint.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/Tileset.h"
#include "runtime/Error.h"

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using com::quentyl::models::Actor;
using com::quentyl::models::scene::Layer;
using com::quentyl::models::scene::Tile;
using engine_testing::EngineHarness;
using engine_testing::SimpleCollisionScene;
using engine_testing::Traces;

namespace {

constexpr int32_t kRoom = 9810, kRoomTiles = 9301;
constexpr int32_t kWalls = 0, kFloor = 1;  // layer ids
constexpr int32_t kPlank = 0, kRug = 2, kCandle = 3, kStone = 6;

std::shared_ptr<Layer> layer(EngineHarness& h, int32_t id) {
  return std::dynamic_pointer_cast<Layer>(h.engine->getLayer(0, std::to_string(id)));
}

}  // namespace

// Drawn once at the start; again only when the view crosses into another cell, when a
// cell is set, or when an animated tile in the drawn window changes frame.
TEST(EngineTiles, TileLayersAreRedrawnOnlyWhenWhatTheyShowChanges) {
  EngineHarness h({kRoom});
  auto walls = layer(h, kWalls), floor = layer(h, kFloor);
  ASSERT_TRUE(walls && floor);
  h.frameAfter(16);
  EXPECT_EQ(walls->tiles->drawCount, 1);
  EXPECT_EQ(floor->tiles->drawCount, 1);

  // The window at columns 6 to 22 holds no animated tile (the candles stand in columns
  // 3 and 5, the torch in 25): half a second of animation redraws nothing.
  Engine::cameraX = -6 * 32;
  h.frameAfter(16);
  EXPECT_EQ(walls->tiles->drawCount, 2);
  EXPECT_EQ(floor->tiles->drawCount, 2);
  for (int i = 0; i < 30; ++i) h.frameAfter(16);
  EXPECT_EQ(walls->tiles->drawCount, 2);
  EXPECT_EQ(floor->tiles->drawCount, 2);

  // Moving inside a cell redraws nothing; crossing one redraws both layers.
  Engine::cameraX = -6 * 32 - 20;
  h.frameAfter(16);
  EXPECT_EQ(walls->tiles->drawCount, 2);
  Engine::cameraX = 0;
  h.frameAfter(16);
  EXPECT_EQ(walls->tiles->drawCount, 3);
  EXPECT_EQ(floor->tiles->drawCount, 3);

  // The candles in view change frame every 110 ms: only their layer is redrawn.
  for (int i = 0; i < 30; ++i) h.frameAfter(16);
  EXPECT_EQ(walls->tiles->drawCount, 3);
  EXPECT_GE(floor->tiles->drawCount, 3 + 3);
  EXPECT_LE(floor->tiles->drawCount, 3 + 5);

  // A tile set by a script redraws every tile layer in the next draw pass.
  const int32_t before = floor->tiles->drawCount;
  Script::setTileAt(3, 8, 0, "0", kRoomTiles, kPlank);
  h.frameAfter(1);
  EXPECT_EQ(walls->tiles->drawCount, 4);
  EXPECT_GE(floor->tiles->drawCount, before + 1);
}

// With simple collision the tile layers' grids are mounted: a falling square stops on
// a solid tile placed at run time (which stops its fall), and falls on to the floor
// once the tile is gone or replaced by a tile that is not solid.
TEST(EngineTiles, AnActorStopsOnATilePlacedAtRunTimeAndFallsOnceItIsRemoved) {
  SimpleCollisionScene s(kRoom);
  auto mover = s.square(engine_testing::kPlayers, 144, 100);               // column 4; 16 pixels
  mover->setYVelocity(30);                                                 // 3 pixels a step
  Script::setTileAt(5, 4, 0, std::to_string(kFloor), kRoomTiles, kPlank);  // y 160 to 192
  s.steps(40);
  EXPECT_DOUBLE_EQ(mover->realY, 160 - 8);

  EXPECT_EQ(mover->getYVelocity(), 0);
  Script::removeTileAt(5, 4, 0, std::to_string(kFloor));
  mover->setYVelocity(30);
  s.steps(40);
  EXPECT_DOUBLE_EQ(mover->realY, 224 - 8);  // on the solid floor of row 7

  // A tile that is not solid put over a solid one takes its collision away.
  mover->setY(100);
  mover->setYVelocity(30);
  Script::setTileAt(5, 4, 1, "Floor", kRoomTiles, kPlank);
  Script::setTileAt(5, 4, 1, "Floor", kRoomTiles, kRug);
  s.steps(60);
  EXPECT_DOUBLE_EQ(mover->realY, 224 - 8);
  EXPECT_FALSE(layer(s.h, kFloor)->tiles->grid->getTile(4, 5));
}

// With physics each solid tile placed at run time gets a terrain actor of its own,
// listed under its cell; a tile placed over it replaces it, and removing the tile
// removes it.
TEST(EngineTiles, RunTimeSolidTilesKeepOneTerrainActorPerCell) {
  EngineHarness h({kRoom});
  auto& e = *h.engine;
  const std::string key = "ID-128-96-1";
  auto terrainAt = [&] { return e.dynamicTiles->get(key).as<Actor>(); };
  Script::setTileAt(3, 4, 0, "1", kRoomTiles, kPlank);
  auto first = terrainAt();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->getGroupID(), 1);
  EXPECT_FALSE(first->visible());
  EXPECT_EQ(first->name(), "Terrain");
  EXPECT_EQ(first->parent(), layer(h, kFloor)->actorContainer.get());

  Script::setTileAt(3, 4, 0, "1", kRoomTiles, kStone);
  auto second = terrainAt();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_FALSE(first->parent());  // the replaced tile's terrain left the scene

  Script::setTileAt(3, 4, 0, "1", kRoomTiles, kRug);
  EXPECT_FALSE(e.dynamicTiles->exists(key));
  EXPECT_FALSE(second->parent());

  Script::setTileAt(3, 4, 0, "1", kRoomTiles, kPlank);
  Script::removeTileAt(3, 4, 0, "1");
  EXPECT_TRUE(e.dynamicTiles->empty());
}

TEST(EngineTiles, ScriptsReadTilesByLayerIdOrName) {
  EngineHarness h({kRoom});
  // Row 7 is the floor, column 3 of row 6 a candle; row 0 is wall on the walls layer.
  EXPECT_EQ(Script::getTileIDAt(7, 2, 1, "Floor"), 1);
  EXPECT_EQ(Script::getTileIDAt(7.9, 0.5, 0, "1"), kPlank);  // rows and columns are truncated
  EXPECT_EQ(Script::getTileColIDAt(7, 0, 0, "1"), 1);
  EXPECT_EQ(Script::getTileDataAt(6, 3, 0, "1"), "candle");
  EXPECT_EQ(Script::getTilesetIDAt(6, 3, 0, "1"), kRoomTiles);
  EXPECT_TRUE(Script::tileExistsAt(6, 3, 1, "Floor"));
  EXPECT_FALSE(Script::tileCollisionAt(6, 3, 1, "Floor"));  // candles are not solid

  // Empty cells, cells outside the layer and layers without tiles read as no tile.
  for (auto [row, col, kind, ref] : {std::tuple{3, 3, 1, "Floor"},
                                     {-1, 0, 1, "Floor"},
                                     {8, 0, 1, "Floor"},
                                     {7, 30, 1, "Floor"},
                                     {7, 0, 1, "Nowhere"},
                                     {7, 0, 0, "3"}}) {
    SCOPED_TRACE(std::string(ref) + " " + std::to_string(row) + "," + std::to_string(col));
    EXPECT_FALSE(Script::getTileAt(row, col, kind, ref));
    EXPECT_EQ(Script::getTileIDAt(row, col, kind, ref), -1);
    EXPECT_EQ(Script::getTileColIDAt(row, col, kind, ref), -1);
    EXPECT_EQ(Script::getTilesetIDAt(row, col, kind, ref), -1);
    EXPECT_EQ(Script::getTileDataAt(row, col, kind, ref), "");
  }
  EXPECT_EQ(Script::getTileLayerAt(1, "Walls"), layer(h, kWalls)->tiles);
  EXPECT_FALSE(Script::getTileLayerAt(1, "Backdrop"));

  // Kind 0 with a negative id asks every tile layer; any other reference just the one.
  EXPECT_TRUE(Script::tileCollisionAt(0, 5, 0, "-1"));   // the walls
  EXPECT_TRUE(Script::tileCollisionAt(7, 5, 0, "-1"));   // the floor
  EXPECT_FALSE(Script::tileCollisionAt(0, 5, 0, "1"));   // the floor layer alone
  EXPECT_FALSE(Script::tileCollisionAt(0, 5, 1, "-1"));  // a layer named "-1"

  EXPECT_EQ(Script::getTilesetIDByName("Room_Tiles"), kRoomTiles);
  EXPECT_EQ(Script::getTilesetIDByName("Lantern"), -1);  // an actor type
  EXPECT_EQ(Script::getTilesetIDByName("Nothing"), -1);
}

TEST(EngineTiles, TilePositionsRoundDownByAxis) {
  EngineHarness h({kRoom});
  struct Case {
    rt::Value axis, position;
    int32_t expected;
  } cases[] = {{rt::Value(0), rt::Value(31.9), 0}, {rt::Value(0), rt::Value(-1), -1},
               {rt::Value(0), rt::Value(64), 2},   {rt::Value(1), rt::Value(95.5), 2},
               {rt::Value(), rt::Value(33), 1},    {rt::Value("0"), rt::Value(40), 1},
               {rt::Value(0.0), rt::Value(), 0}};
  for (auto& c : cases) EXPECT_EQ(Script::getTilePosition(c.axis, c.position), c.expected);
}

// A contact on a tile's left edge belongs to the tile left of that edge.
TEST(EngineTiles, TheTileBehindACollisionPoint) {
  EngineHarness h({kRoom});
  auto event = std::make_shared<com::quentyl::models::actor::Collision>();
  auto point = [](double x, double y, double nx, double ny) {
    return std::make_shared<com::quentyl::models::actor::CollisionPoint>(x / 10, y / 10, nx / 10, ny / 10);
  };
  EXPECT_FALSE(Script::getTileForCollision(event, point(40, 230, 0, 0)));  // not with a tile
  event->otherCollidedWithTile = true;
  EXPECT_EQ(Script::getTileDataForCollision(event, point(40, 230, 0, 0)), "floor");
  EXPECT_EQ(Script::getTileForCollision(event, point(40, 200, 0, 0)), nullptr);  // a candle row, no tile there
  // On the floor's top edge with the normal pointing up: the cell above, which is empty.
  EXPECT_EQ(Script::getTileForCollision(event, point(40, 224, 0, -10)), nullptr);
  EXPECT_TRUE(Script::getTileForCollision(event, point(40, 224, 0, 10)));
  // Seen from the tile's side the normal is turned round.
  event->otherCollidedWithTile = false;
  event->thisCollidedWithTile = true;
  EXPECT_TRUE(Script::getTileForCollision(event, point(40, 224, 0, -10)));
}

TEST(EngineTiles, ChangingTilesOfNoLayerIsTracedAndChangesNothing) {
  EngineHarness h({kRoom});
  auto& e = *h.engine;
  e.tileUpdated = false;
  Traces traces;
  Script::setTileAt(3, 3, 1, "Nowhere", kRoomTiles, kPlank);
  Script::removeTileAt(7, 0, 0, "42");
  Script::setTileAt(3, 3, 1, "Backdrop", kRoomTiles, kPlank);  // a background layer: nothing, silently
  EXPECT_EQ(traces.count("Layer does not exist: Nowhere"), 1);
  EXPECT_EQ(traces.count("Layer does not exist: 42"), 1);
  EXPECT_EQ(traces.lines.size(), 2u);
  EXPECT_FALSE(e.tileUpdated);
  Script::removeTileAt(3, 3, 1, "Floor");  // an empty cell: nothing to do
  EXPECT_FALSE(e.tileUpdated);

  // An unknown tileset or tile id empties the cell; a resource of another kind fails.
  Script::setTileAt(7, 0, 1, "Floor", 12345, 0);
  EXPECT_FALSE(Script::tileExistsAt(7, 0, 1, "Floor"));
  EXPECT_TRUE(e.tileUpdated);
  Script::setTileAt(7, 1, 1, "Floor", kRoomTiles, 99);
  EXPECT_FALSE(Script::tileExistsAt(7, 1, 1, "Floor"));
  try {
    Script::setTileAt(7, 2, 1, "Floor", 9001, 0);
    FAIL() << "no error";
  } catch (const rt::Error& err) {
    EXPECT_EQ(err.value().toString(), "Invalid Cast");
  }
}

TEST(EngineTiles, AnimatedTilesPlacedByScriptsAreAnimatedOnce) {
  EngineHarness h({kRoom});
  auto& animated = *h.engine->animatedTiles;
  const int32_t before = animated.length();  // the candles and the torch of the file
  EXPECT_EQ(before, 2);
  Script::setTileAt(3, 3, 1, "Floor", kRoomTiles, kCandle);
  Script::setTileAt(3, 4, 1, "Walls", kRoomTiles, kCandle);
  EXPECT_EQ(animated.length(), before);
  auto candle = Script::getTileAt(3, 3, 1, "Floor");
  animated.clear();
  Script::setTileAt(3, 3, 1, "Floor", kRoomTiles, kCandle);
  Script::setTileAt(3, 5, 1, "Floor", kRoomTiles, kCandle);
  ASSERT_EQ(animated.length(), 1);
  EXPECT_EQ(animated.get(0).as<Tile>(), candle);
}
