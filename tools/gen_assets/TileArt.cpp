// The tilesets' pictures: the menu tileset as the pieces of the framed panel, other
// tilesets as flat tiles of their colour (floor tiles with board joints), their
// animated tiles and autotile templates as images of their own.

#include <map>

#include "ArtColors.h"
#include "ArtFiles.h"
#include "Panels.h"
#include "TiledRoom.h"

namespace gen {

namespace {

std::string s(int v) { return std::to_string(v); }

// The menu tileset's pieces by tile id: the sides that carry the band, and whether it
// is an edge's second look (with a rivet).
struct Piece {
  PanelSides sides;
  bool stud = false;
};
const std::map<int, Piece> kMenuPieces = {
    {9, {{true, true, false, false}}},         {10, {{false, true, false, false}}},
    {11, {{false, true, true, false}}},        {13, {{false, true, false, false}, true}},
    {18, {{true, false, false, false}}},       {19, {{false, false, false, false}}},
    {20, {{false, false, true, false}}},       {21, {{true, false, false, false}, true}},
    {23, {{false, false, true, false}, true}}, {27, {{true, false, false, true}}},
    {28, {{false, false, false, true}}},       {29, {{false, false, true, true}}},
    {31, {{false, false, false, true}, true}},
};

uint32_t tileColor(const TilesetDesc& t, int tileId) {
  return (t.color + static_cast<uint32_t>(tileId) * 0x00101008) | 0xFF000000;
}

void tileCell(Drawing& d, const TilesetDesc& t, const TileDesc& tile, double x, double y) {
  if (t.id == kMenuTileset) {
    auto it = kMenuPieces.find(tile.id);
    if (it != kMenuPieces.end())
      panelPiece(d, x, y, t.tileWidth, t.tileHeight, it->second.sides, kPanelFill, it->second.stud);
    return;
  }
  const uint32_t c = tileColor(t, tile.id);
  d.fill(x, y, t.tileWidth, t.tileHeight, c).outline(x, y, t.tileWidth, t.tileHeight, 1, shade(c, -0.5));
  // Floor boards: two joints across the upper part of the tile.
  if (tile.data == "floor")
    for (double jy : {t.tileHeight * 0.31, t.tileHeight * 0.65})
      d.fill(x + 1, y + jy, t.tileWidth - 2, 1, shade(c, -0.3));
}

// The template of an autotile format 2 tiles across and 3 down: a lone block, the
// four inner corners (a block's fill with a notch of rim in each corner), and a 2 by 2
// block with its rim.
void blockTemplate(Drawing& d, const TilesetDesc& t, int tileId, double x0) {
  const uint32_t fill = tileColor(t, tileId), rim = 0xFFE8E0C8;
  const double tw = t.tileWidth, th = t.tileHeight, notch = 3;
  d.fill(x0, 0, tw, th, fill).outline(x0, 0, tw, th, 2, rim);
  d.fill(x0 + tw, 0, tw, th, fill);
  for (double nx : {x0 + tw, x0 + 2 * tw - notch})
    for (double ny : {0.0, th - notch}) d.fill(nx, ny, notch, notch, rim);
  d.fill(x0, th, 2 * tw, 2 * th, fill).outline(x0, th, 2 * tw, 2 * th, 2, rim);
}

}  // namespace

void writeTileset(const TilesetDesc& t, const GameDescription& g, PngCache& cache) {
  Drawing sheet(t.across * t.tileWidth, t.down * t.tileHeight);
  for (auto& tile : t.tiles) {
    int f = tile.frameIndex;
    if (f < 0 || f >= t.across * t.down) continue;
    tileCell(sheet, t, tile, (f % t.across) * t.tileWidth, (f / t.across) * t.tileHeight);
  }
  writeAllSets(cache, "tileset-" + s(t.id) + ".png", sheet);
  // Animated tiles and autotiles have an image of their own: the frames side by side,
  // each one tile, or for an autotile the format's template of across by down tiles. A
  // flame grows from frame to frame.
  for (auto& tile : t.tiles) {
    int across = 1, down = 1;
    if (tile.autotile)
      for (auto& f : g.autotileFormats)
        if (f.id == *tile.autotile) across = f.across, down = f.down;
    if (tile.durations.size() < 2 && !tile.autotile) continue;
    int frames = static_cast<int>(tile.durations.size());
    Drawing own(frames * across * t.tileWidth, down * t.tileHeight);
    for (int f = 0; f < frames; ++f) {
      if (across == 2 && down == 3) {
        blockTemplate(own, t, tile.id, f * across * t.tileWidth);
        continue;
      }
      for (int cell = 0; cell < across * down; ++cell) {
        double x = (f * across + cell % across) * t.tileWidth, y = (cell / across) * t.tileHeight;
        tileCell(own, t, tile, x, y);
        own.circle(x + t.tileWidth / 2.0, y + t.tileHeight * 0.6, 3 + f, 0xFFFFE080);
      }
    }
    std::string file = "tileset-" + s(t.id) + "-" + s(tile.id) + ".png";
    writeAllSets(cache, file, own);
  }
}

}  // namespace gen
