#include "RoomPictures.h"

#include <algorithm>
#include <cmath>

#include "ArtColors.h"
#include "ArtNames.h"
#include "AtlasIds.h"
#include "Panels.h"
#include "PixelFont.h"

namespace gen {

namespace {

// Room pictures take the resource ids above this, one per scene id.
constexpr int kPictureBase = 60000;

bool hasLayer(const SceneDesc& s, const char* name) {
  return std::any_of(s.layers.begin(), s.layers.end(), [&](const LayerDesc& l) { return l.name == name; });
}

bool isRoom(const SceneDesc& s) { return hasLayer(s, "Back") && hasLayer(s, "Scene1"); }

// "Scene_DiningRoom02" -> "Dining Room 02".
std::string roomTitle(const std::string& sceneName) {
  auto words = nameWords(sceneName);
  if (words.size() > 1 && words.front() == "Scene") words.erase(words.begin());
  std::string out;
  for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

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
  for (int row = 0; y < s.height; ++row, y += gap, gap *= 1.25) {
    d.fill(0, y, s.width, 1, shade(floor, -0.35));
    for (double x = (row * 37) % 70; x < s.width; x += 70)
      d.fill(x, y, 1, std::min(gap, s.height - y), shade(floor, -0.25));
  }
}

void namePlaque(Drawing& d, const SceneDesc& s) {
  const std::string title = roomTitle(s.name);
  const double w = PixelFace::regular().textWidth(title) + 14, h = 17;
  framedPanel(d, 6, 12, w, h);
  d.label(8, 14, w - 4, h - 4, title, {0xFFF2E6C8, 0xA0000000});
}

}  // namespace

void addRoomPictures(GameDescription& g) {
  bool any = false;
  for (auto& s : g.scenes) {
    if (!isRoom(s)) continue;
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
    for (const auto& l : s.layers) id = std::max(id, l.id + 1), order = std::max(order, l.order + 1);
    s.layers.push_back({id, "Room", order, true, bg.id});
  }
  if (any) g.atlases.push_back({kRoomPicturesAtlas, "Room pictures", false, {}});
}

Drawing roomDrawing(const SceneDesc& s) {
  Drawing d(s.width, s.height, withAlpha(s.color, 255));
  const double floorY = std::floor(s.height * 0.66);
  walls(d, s, floorY);
  floorBoards(d, s, floorY);
  drawHotspots(d, s);
  namePlaque(d, s);
  return d;
}

}  // namespace gen
