#include "TiledRoom.h"

#include <array>
#include <map>
#include <string>
#include <vector>
#include "AtlasIds.h"

namespace gen {

namespace {

// Room tiles.
constexpr int kPlank = 0, kPlankWorn = 1, kCandle = 3, kWallBlock = 6, kTorch = 7;

// ---- The "Blocks" autotile format ------------------------------------------------
// Its template is 2 tiles across and 3 down, in quarter cells (half-tile units, 4 by
// 6): the top-left tile is a lone block, the top-right tile holds the four inner
// corners, and the 2 by 2 tiles below are a block with its rim. A variant takes each
// quarter by the three neighbours on that corner's side.

using Quarter = std::array<int, 2>;

// One corner's quarter: differs along x, along y, diagonally.
Quarter quarter(bool sideX, bool sideY, bool diagonal, Quarter outer, Quarter edgeY, Quarter edgeX, Quarter inner,
                Quarter centre) {
  if (sideX && sideY) return outer;
  if (sideY) return edgeY;
  if (sideX) return edgeX;
  return diagonal ? inner : centre;
}

// "tl tr bl br" for a neighbour flag value (a flag is set where the neighbour differs).
std::string cornersOf(int flags) {
  auto on = [flags](int f) { return (flags & f) != 0; };
  const bool l = on(16), t = on(32), r = on(64), b = on(128);
  Quarter tl = quarter(l, t, on(1), {0, 2}, {2, 2}, {0, 4}, {2, 0}, {2, 4});
  Quarter tr = quarter(r, t, on(2), {3, 2}, {1, 2}, {3, 4}, {3, 0}, {1, 4});
  Quarter bl = quarter(l, b, on(8), {0, 5}, {2, 5}, {0, 3}, {2, 1}, {2, 3});
  Quarter br = quarter(r, b, on(4), {3, 5}, {1, 5}, {3, 3}, {3, 1}, {1, 3});
  std::string out;
  for (const Quarter& q : {tl, tr, bl, br})
    out += (out.empty() ? "" : " ") + std::to_string(q[0]) + "," + std::to_string(q[1]);
  return out;
}

// The format: one corner entry per distinct quarter combination, with every flag value
// that uses it, in order of first appearance (which is the variant numbering).
AutotileFormatDesc blocksFormat() {
  AutotileFormatDesc f{kBlocksFormat, "Blocks", 2, 3, {}};
  std::map<std::string, size_t> entry;
  for (int flags = 0; flags < 256; ++flags) {
    std::string corners = cornersOf(flags);
    auto [it, added] = entry.emplace(corners, f.corners.size());
    if (added) f.corners.push_back({corners, ""});
    auto& list = f.corners[it->second].flag;
    list += (list.empty() ? "" : ",") + std::to_string(flags);
  }
  return f;
}

// ---- Laying out tile layers --------------------------------------------------------

constexpr int kCols = 30, kRows = 8;

struct Cell {
  int tileset = -1;
  int tile = 0;
  int variant = 0;
};
using Grid = std::array<std::array<Cell, kCols>, kRows>;

void put(Grid& grid, int row, int col, int tileset, int tile) {
  grid[static_cast<size_t>(row)][static_cast<size_t>(col)] = {tileset, tile, 0};
}

// The variant of each autotile cell, by the engine's rule: a neighbour outside the
// grid or holding the same tile joins, anything else sets its flag.
void chooseVariants(Grid& grid, const AutotileFormatDesc& format, int tileset, int tile) {
  std::map<std::string, int> variantOf;
  for (auto& c : format.corners) variantOf.emplace(c.corners, static_cast<int>(variantOf.size()));
  static constexpr int kNeighbours[8][3] = {{1, -1, -1}, {2, 1, -1},  {4, 1, 1},  {8, -1, 1},
                                            {16, -1, 0}, {32, 0, -1}, {64, 1, 0}, {128, 0, 1}};
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      Cell& cell = grid[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (cell.tileset != tileset || cell.tile != tile) continue;
      int flags = 0;
      for (auto& [flag, dx, dy] : kNeighbours) {
        const int nr = r + dy, nc = c + dx;
        if (nr < 0 || nc < 0 || nr >= kRows || nc >= kCols) continue;
        const Cell& n = grid[static_cast<size_t>(nr)][static_cast<size_t>(nc)];
        if (n.tileset != tileset || n.tile != tile) flags += flag;
      }
      cell.variant = variantOf.at(cornersOf(flags));
    }
}

std::vector<TileRun> runsOf(const Grid& grid) {
  std::vector<TileRun> runs;
  for (auto& row : grid)
    for (auto& cell : row) {
      if (!runs.empty()) {
        TileRun& last = runs.back();
        if (last.tileset == cell.tileset && last.tile == cell.tile && last.variant == cell.variant) {
          ++last.length;
          continue;
        }
      }
      runs.push_back({cell.variant, cell.tileset, cell.tile, 1});
    }
  return runs;
}

}  // namespace

void addTileResources(GameDescription& g) {
  // The panel frame: corners 9, 11, 27, 29; edges 10, 18, 20, 28 with the variants 13,
  // 21, 23, 31; the inside 19. Each tile sits in the cell of its own id.
  TilesetDesc menu{kMenuTileset, "Menu_Frame", kCommonAtlas, 9, 4, 15, 15, 0xFF3C3048, {}};
  for (int id : {9, 10, 11, 13, 18, 19, 20, 21, 23, 27, 28, 29, 31}) menu.tiles.push_back({id, -1, "frame", id, {0}});
  g.tilesets.push_back(menu);

  g.autotileFormats.push_back(blocksFormat());
  TilesetDesc room{kRoomTileset, "Room_Tiles", kIntroAtlas, 4, 2, 32, 32, 0xFF5A4A3A, {}};
  room.tiles = {
      {kPlank, 1, "floor", 0, {0}},
      {kPlankWorn, 1, "floor", 1, {0}},
      {2, -1, "rug", 2, {0}},
      {kCandle, -1, "candle", 3, {100, 100}},
      {5, 2, "wall", 5, {0}, 1, "5,6"},
      {kWallBlock, 1, "stone", 6, {0}, kBlocksFormat},
      {kTorch, -1, "torch", 7, {150, 150, 150}},
  };
  g.tilesets.push_back(room);
}

void addTiledRoom(GameDescription& g) {
  Grid walls{}, floor{};
  for (int c = 0; c < kCols; ++c) put(walls, 0, c, kRoomTileset, kWallBlock);
  for (int r = 1; r <= 5; ++r) {
    put(walls, r, 0, kRoomTileset, kWallBlock);
    put(walls, r, kCols - 1, kRoomTileset, kWallBlock);
  }
  put(walls, 1, 1, kRoomTileset, kWallBlock);
  put(walls, 1, kCols - 2, kRoomTileset, kWallBlock);
  for (int r = 3; r <= 4; ++r)
    for (int c = 5; c <= 7; ++c) put(walls, r, c, kRoomTileset, kWallBlock);
  put(walls, 2, 10, kRoomTileset, kWallBlock);
  for (int r = 2; r <= 5; ++r) put(walls, r, 20, kRoomTileset, kWallBlock);
  chooseVariants(walls, g.autotileFormats.back(), kRoomTileset, kWallBlock);

  for (int c = 0; c < kCols; ++c) put(floor, kRows - 1, c, kRoomTileset, c % 3 == 2 ? kPlankWorn : kPlank);
  put(floor, kRows - 2, 3, kRoomTileset, kCandle);
  put(floor, kRows - 2, 5, kRoomTileset, kCandle);
  put(floor, 2, 25, kRoomTileset, kTorch);

  SceneDesc s;
  s.id = kTiledRoomScene;
  s.name = "Tiled_Room";
  s.width = kCols * 32;
  s.color = 0xFF101018;
  // Order 0 is the frontmost layer.
  s.layers = {
      {2, "Backdrop", 3, true, 330, 0.5, 0.5},
      {0, "Walls", 2, false, 0, 1, 1, 100, runsOf(walls)},
      {1, "Floor", 1, false, 0, 1, 1, 100, runsOf(floor)},
      {3, "Actors", 0},
  };
  s.actors = {{1, 9001, 200, 192, 3}};
  s.atlases = {kIntroAtlas};
  g.scenes.push_back(s);
}

}  // namespace gen
