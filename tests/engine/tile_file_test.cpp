// The tile file reader: layers filled run by run from hand-made files, the collision
// grid and the animated tiles it collects, and files that do not fit their counts.

#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "TileFixture.h"
#include "engine/models/scene/Layer.h"
#include "runtime/Error.h"

using com::quentyl::models::scene::Layer;
using com::quentyl::models::scene::TileLayer;
using engine_testing::cellsOf;
using engine_testing::solidOf;
using engine_testing::TileFile;
using engine_testing::TileGame;
using engine_testing::Traces;

namespace {

std::shared_ptr<TileLayer> layerOf(const rt::IntMapPtr& table, int32_t id) { return table->get(id).as<TileLayer>(); }

}  // namespace

// Two records over a grid of 5 by 3: runs wrap at the end of a row, a negative
// variant is stored as its complement, empty and unusable runs leave cells empty.
TEST(TileFile, RunsFillTheLayerRowByRow) {
  TileGame g;
  auto scene = TileGame::scene(5, 3);
  TileFile f;
  const std::vector<TileFile::Run> first = {
      {7, 5, 0, 3},    // cells 0..2: solid tile 0, variant 7
      {-5, 5, 3, 5},   // cells 3..7: autotile 3 from two before the end of row 0 on, variant 4
      {-1, -1, 0, 2},  // cells 8, 9: empty
      {0, 5, 2, 1},    // cell 10: animated tile 2
      {0, 999, 0, 1},  // cell 11: no such resource
      {0, 6, 0, 1},    // cell 12: a resource that is not a tileset
      {0, 5, 40, 1},   // cell 13: no such tile
      {0, 5, 1, 0},    // covers nothing
      {0, 5, 1, -3},   // covers nothing
      {0, 5, 2, 1},    // cell 14: the animated tile again
  };
  const std::vector<TileFile::Run> second = {{0, 5, 2, 15}};
  f.i32(TileFile::length(first.size())).i32(TileFile::length(second.size()));
  f.record(3, 1, first).record(4, 0, second);
  Traces traces;
  auto table = scene->readRawLayers(f.array(), 2);
  EXPECT_TRUE(traces.lines.empty());

  auto a = layerOf(table, 3);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->zOrder, 1);
  EXPECT_EQ(cellsOf(*a), "00033/333../2...2");
  EXPECT_EQ(solidOf(*a), "###../...../.....");
  EXPECT_EQ(a->autotileDataAt(0, 0), 7);
  EXPECT_EQ(a->autotileDataAt(0, 3), 4);
  EXPECT_EQ(a->autotileDataAt(1, 2), 4);
  EXPECT_EQ(a->autotileDataAt(2, 0), 0);
  EXPECT_FALSE(a->noTiles);
  ASSERT_TRUE(layerOf(table, 4));
  EXPECT_EQ(cellsOf(*layerOf(table, 4)), "22222/22222/22222");
  // Placed by several runs and two layers, listed once.
  ASSERT_EQ(scene->animatedTiles->length(), 1);
  EXPECT_EQ(scene->animatedTiles->get(0).as<com::quentyl::models::scene::Tile>(), g.tile(2));
}

TEST(TileFile, AHeaderOnlyRecordGivesAnEmptyLayerWithItsGrid) {
  TileGame g;
  auto scene = TileGame::scene(4, 2);
  TileFile f;
  f.i32(8).record(9, 2, {});
  auto layer = layerOf(scene->readRawLayers(f.array(), 1), 9);
  ASSERT_TRUE(layer);
  EXPECT_TRUE(layer->noTiles);
  EXPECT_EQ(cellsOf(*layer), "..../....");
  ASSERT_TRUE(layer->grid);
  EXPECT_EQ(layer->grid->columns, 4);
  EXPECT_EQ(layer->grid->rows, 2);
  EXPECT_TRUE(scene->readRawLayers(nullptr, 3)->empty());
}

// Files that do not fit their counts: each is traced, keeps what fits, and the reader
// goes on at every record's declared end.
TEST(TileFile, WhatDoesNotFitIsTracedAndTheRestLoads) {
  struct Case {
    const char* name;
    TileFile file;
    int32_t depth;
    std::vector<std::pair<int32_t, std::string>> layers;  // id -> cells
    std::vector<std::string> traces;                      // message prefixes, in order
  };
  auto good = [](TileFile f) { return f.record(2, 0, {{0, 5, 1, 4}}); };
  std::vector<Case> cases;
  {
    // Longer than its runs: 15 bytes hold no whole run; the next record starts at byte 15.
    TileFile f;
    f.i32(15).i32(TileFile::length(1)).record(1, 0, {}).pad(7);
    cases.push_back({"record longer than its runs",
                     good(f),
                     2,
                     {{1, "..../...."}, {2, "1111/...."}},
                     {"Tile file of scene 70, layer 1: the record's 7 bytes after its last whole run are skipped."}});
  }
  {
    // Shorter than a header: skipped, the next record starts 4 bytes on.
    TileFile f;
    f.i32(4).i32(TileFile::length(1)).pad(4);
    cases.push_back({"record shorter than its header",
                     good(f),
                     2,
                     {{2, "1111/...."}},
                     {"Tile file of scene 70: a layer record of 4 bytes (4 in the file) has no room for its header"}});
  }
  {
    // A negative length: nothing to skip.
    TileFile f;
    f.i32(-40).i32(TileFile::length(1));
    cases.push_back({"negative record length",
                     good(f),
                     2,
                     {{2, "1111/...."}},
                     {"Tile file of scene 70: a layer record of -40 bytes"}});
  }
  {
    // The file ends inside the second run: the first is read.
    TileFile f;
    f.i32(TileFile::length(3)).record(1, 0, {{0, 5, 0, 2}, {0, 5, 1, 2}}).bytes.resize(4 + 8 + 8 + 4);
    cases.push_back({"truncated inside a record",
                     f,
                     1,
                     {{1, "00../...."}},
                     {"Tile file of scene 70, layer 1: the record declares 3 runs, the file holds 1."}});
  }
  {
    // Fewer record lengths than the document's depth, and no records at all.
    TileFile f;
    f.i32(TileFile::length(0)).i16(7);
    cases.push_back({"truncated lengths",
                     f,
                     3,
                     {},
                     {"Tile file of scene 70: 3 layers declared, the file holds 1 record lengths.",
                      "Tile file of scene 70: a layer record of 8 bytes (2 in the file) has no room for its header"}});
  }
  {
    // Lengths for two records, only one there.
    TileFile f;
    f.i32(TileFile::length(1)).i32(TileFile::length(1)).record(1, 0, {{0, 5, 0, 1}});
    cases.push_back({"missing record",
                     f,
                     2,
                     {{1, "0.../...."}},
                     {"Tile file of scene 70: the file ends before layer record 2 of 2."}});
  }
  {
    // A run past the last row fills to the end; later runs are ignored.
    TileFile f;
    f.i32(TileFile::length(3)).record(1, 0, {{0, 5, 1, 6}, {0, 5, 0, 30000}, {0, 5, 1, 3}});
    cases.push_back({"runs past the last row",
                     f,
                     1,
                     {{1, "1111/1100"}},
                     {"Tile file of scene 70, layer 1: runs go past the layer's last cell (4 by 2); the cells beyond "
                      "are ignored."}});
  }
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TileGame g;
    auto scene = TileGame::scene(4, 2);
    Traces traces;
    auto table = scene->readRawLayers(c.file.array(), c.depth);
    ASSERT_EQ(traces.lines.size(), c.traces.size());
    for (size_t i = 0; i < c.traces.size(); ++i) EXPECT_EQ(traces.count(c.traces[i], true), 1) << c.traces[i];
    EXPECT_EQ(table->size(), c.layers.size());
    for (auto& [id, cells] : c.layers) {
      auto layer = layerOf(table, id);
      ASSERT_TRUE(layer) << id;
      EXPECT_EQ(cellsOf(*layer), cells);
    }
  }
}

// The engine's load road: the scene asks for its tile file; without one it traces
// the missing asset and every tile layer is empty (with its collision grid).
TEST(TileFile, SceneLoadReadsTheTileFileOrGoesOnWithoutIt) {
  TileGame g;
  auto& files = g.game.lib->files;
  files["assets/data/scene-70.xml"] =
      R"(<scene depth="1" width="32" height="16" tilew="8" tileh="8" gravx="0" gravy="0"><actors/><snippets/>
      <joints/><regions/><terrainRegions/><terrain/><layers><layer id="3" name="Ground" order="0" scrollFactorX="1"
      scrollFactorY="1" opacity="100" blendMode="NORMAL"/></layers></scene>)";
  auto ground = [](com::quentyl::models::Scene& s) { return s.layers->get(3).as<Layer>()->tiles; };

  auto scene = std::make_shared<com::quentyl::models::Scene>(70, "Tiles");
  {
    Traces traces;
    scene->load();
    EXPECT_EQ(traces.count("[Assets] There is no BINARY asset with an ID of \"assets/data/scene-70.scn\""), 1);
  }
  EXPECT_EQ(cellsOf(*ground(*scene)), "..../....");
  ASSERT_TRUE(ground(*scene)->grid);

  TileFile f;
  f.i32(TileFile::length(2)).record(3, 0, {{0, -1, 0, 3}, {0, 5, 0, 2}});
  files["assets/data/scene-70.scn"] = f.text();
  scene->load();
  EXPECT_EQ(cellsOf(*ground(*scene)), "...0/0...");
  EXPECT_EQ(solidOf(*ground(*scene)), "...#/#...");
  EXPECT_EQ(ground(*scene)->name(), "Ground");
}

TEST(TileFile, AGridOfMoreThanSixteenMillionCellsIsADataError) {
  TileGame g;
  auto scene = TileGame::scene(5000, 4000);
  TileFile f;
  f.i32(8).record(1, 0, {});
  try {
    scene->readRawLayers(f.array(), 1);
    FAIL() << "no error";
  } catch (const rt::Error& e) {
    EXPECT_EQ(e.value().toString(), "Tile layer 1 is too large: 5000 by 4000 cells.");
  }
}
