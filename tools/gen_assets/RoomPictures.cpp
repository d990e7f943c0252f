/*
 * Gives each room scene a picture background and draws that picture. addRoomPictures registers one
 * background per room, with id kPictureBase plus the scene id, and appends a "Room" layer that
 * shows it; it also adds the room pictures' atlas once. roomDrawing paints the walls above a floor
 * line at two thirds of the height, then the receding floorboards. Over these it draws the framed
 * regions' hotspots and, last, the plaque, so the tags of pictureTags drive both.
 */
#include "RoomPictures.h"

#include <algorithm>
#include <cmath>

#include "ArtColors.h"
#include "AtlasIds.h"
#include "Panels.h"
#include "PixelFont.h"
#include "RoomLayout.h"

namespace gen {

namespace {

// Room pictures take the resource ids above this, one per scene id.
constexpr int kPictureBase = 60000;

void walls(Drawing& d, const SceneDesc& s, double floorY) {
  const uint32_t wall = shade(withAlpha(s.color, 255), 0.22);
  d.fill(0, 0, s.width, floorY, wall);
  for (double x = 0; x < s.width; x += 24) d.fill(x + 12, 10, 12, floorY - 16, shade(wall, 0.05));
  d.fill(0, 0, s.width, 8, shade(wall, -0.4)).fill(0, 8, s.width, 1, shade(wall, 0.25));
  d.fill(0, floorY - 6, s.width, 6, shade(wall, -0.45)).fill(0, floorY - 6, s.width, 1, shade(wall, 0.15));
}

void floorBoards(Drawing& d, const SceneDesc& s, double floorY) {
  const uint32_t floor = mix(withAlpha(s.color, 255), 0xFF5A4632, 0.5);
  d.fill(0, floorY, s.width, s.height - floorY, floor);
  double y = floorY, gap = 6;
  // Each row is 1.25 times deeper than the last (6, 7.5, 9.375, ...), so the boards widen toward
  // the bottom like a floor seen in depth.
  for (int row = 0; y < s.height; ++row, y += gap, gap *= 1.25) {
    d.fill(0, y, s.width, 1, shade(floor, -0.35));
    // Seams repeat every 70 pixels and are shifted by row * 37 mod 70 (row 0 at 0, row 1 at 37,
    // row 2 at 4), so joints of neighbouring rows do not line up.
    for (double x = (row * 37) % 70; x < s.width; x += 70)
      d.fill(x, y, 1, std::min(gap, s.height - y), shade(floor, -0.25));
  }
}

void namePlaque(Drawing& d, const PictureTag& plaque) {
  const Box& b = plaque.box;
  framedPanel(d, b.x, b.y, b.w, b.h);
  d.label(b.x + 2, b.y + 2, b.w - 4, b.h - 4, plaque.text, {0xFFF2E6C8, 0xA0000000});
}

}  // namespace

void addRoomPictures(GameDescription& g) {
  bool any = false;
  for (auto& s : g.scenes) {
    if (!isRoomScene(s)) continue;
    any = true;
    BackgroundDesc bg;
    bg.id = kPictureBase + s.id;
    bg.name = "Room_" + s.name;
    bg.width = s.width;
    bg.height = s.height;
    bg.durations = {0};
    bg.color = s.color;
    bg.room = s.id;
    bg.atlas = kRoomPicturesAtlas;
    g.backgrounds.push_back(bg);
    int id = 0, order = 0;
    // A smaller order is further in front, as extraLayers shows, so one past the largest order
    // puts "Room" behind all the others: orders 0 to 2 give it order 3.
    for (const auto& l : s.layers) id = std::max(id, l.id + 1), order = std::max(order, l.order + 1);
    s.layers.push_back({id, "Room", order, true, bg.id});
  }
  // The atlas is added only when at least one room got a picture.
  if (any) g.atlases.push_back({kRoomPicturesAtlas, "Room pictures", false, {}});
}

Drawing roomDrawing(const GameDescription& g, const SceneDesc& s) {
  Drawing d(s.width, s.height, withAlpha(s.color, 255));
  // Floored to a whole pixel: a height of 270 gives a floor line at 178.
  const double floorY = std::floor(s.height * 0.66);
  walls(d, s, floorY);
  floorBoards(d, s, floorY);
  const auto tags = pictureTags(g, s);
  drawHotspots(d, g, s, tags);
  // The plaque is drawn after the hotspots so that it lies on top of them. It is drawn only when
  // the first tag has no region.
  if (!tags.empty() && tags.front().region < 0) namePlaque(d, tags.front());
  return d;
}

}  // namespace gen
