// The backgrounds' pictures: a room's picture from its scene (RoomPictures), a night
// sky, a scene's name tag, or a backdrop of one colour with its name.

#include <algorithm>

#include "ArtColors.h"
#include "ArtFiles.h"
#include "ArtNames.h"
#include "DescriptionEdits.h"
#include "RoomPictures.h"

namespace gen {

namespace {

bool isSky(const BackgroundDesc& bg) {
  for (const auto& w : lowerWords(bg.name))
    if (w == "sky") return true;
  return false;
}

// Dark at the top, lighter towards the horizon, with stars and a moon.
Drawing skyDrawing(const BackgroundDesc& bg) {
  Drawing d(bg.width, bg.height, bg.color);
  const int bands = 12;
  for (int i = 0; i < bands; ++i)
    d.fill(0, bg.height * i / bands, bg.width, bg.height / bands + 1, shade(bg.color, 0.03 * i));
  for (int i = 0; i < 60; ++i) {
    const double x = (i * 97 + 13) % bg.width, y = (i * 57 + i * i * 3) % (bg.height * 2 / 3);
    d.fill(x, y, 1, 1, i % 3 ? 0x90E8E8F0 : 0xE0FFFFF0);
  }
  d.circle(bg.width * 0.82, bg.height * 0.16, 11, 0x30E8E4D0).circle(bg.width * 0.82, bg.height * 0.16, 8, 0xFFE8E4D0);
  return d;
}

Drawing backgroundDrawing(const BackgroundDesc& bg, int frame) {
  Drawing d(bg.width, bg.height, frame ? shade(bg.color, 0.08 * frame) : bg.color);
  const std::string label = bg.label.empty() ? bg.name : bg.label;
  d.outline(0, 0, bg.width, bg.height, 1, 0xFF808080);
  d.label(2, 1, bg.width - 4, bg.height - 2, label, {0xFFF6EEDC, 0xA0000000});
  return d;
}

}  // namespace

void writeBackgrounds(const GameDescription& g, PngCache& cache) {
  for (const auto& bg : g.backgrounds) {
    const SceneDesc* room = bg.room ? findScene(g, bg.room) : nullptr;
    for (int f = 0; f < std::max(1, bg.frames); ++f) {
      const std::string file = "background-" + std::to_string(bg.id) + "-" + std::to_string(f) + ".png";
      if (room)
        writeAllSets(cache, file, roomDrawing(g, *room));
      else
        writeAllSets(cache, file, isSky(bg) ? skyDrawing(bg) : backgroundDrawing(bg, f));
    }
  }
}

}  // namespace gen
