// The regions of a room drawn where they lie: a frame of the region's outline over a
// light wash, with a picture of what the region's name says it is (a door, a window,
// stairs, a fireplace, a painting), and a tag with its name.

#include <algorithm>
#include <cmath>
#include <vector>

#include "ArtColors.h"
#include "ArtNames.h"
#include "PixelFont.h"
#include "RegionShape.h"
#include "RoomPictures.h"
#include "ShapeKinds.h"

namespace gen {

namespace {

// The two outline colours are laid as two rings over every region: the wide edge ring first, then
// the thin frame ring on top of it.
constexpr uint32_t kFrame = 0xE8E8D8A8, kWash = 0x26E8D8A8, kEdge = 0x90000000, kTag = 0xC8140E10;

enum class Spot { Plain, Door, Window, Stairs, Fireplace, Picture };

// Each word of the name, in order, is checked against every list before the next word, so the
// earliest matching word decides: "Window by the door" gives Window, "Closet door" gives Door, and
// a name with no listed word stays Plain.
Spot spotOf(const std::string& name) {
  for (const auto& w : lowerWords(name)) {
    if (w == "door" || w == "doorway" || w == "exit" || w == "gate" || w == "hatch" || w == "trapdoor")
      return Spot::Door;
    if (w == "window" || w == "windows") return Spot::Window;
    if (w == "stairs" || w == "stair" || w == "steps" || w == "staircase" || w == "upstairs" || w == "downstairs")
      return Spot::Stairs;
    if (w == "fireplace" || w == "fire" || w == "hearth" || w == "chimney") return Spot::Fireplace;
    if (w == "painting" || w == "picture" || w == "portrait" || w == "photo" || w == "mirror") return Spot::Picture;
  }
  return Spot::Plain;
}

// The modulo joins the last point back to the first, so the outline closes; an empty outline draws
// nothing.
void ring(Drawing& d, const Points& pts, double thickness, uint32_t color) {
  for (size_t i = 0; i < pts.size(); ++i) {
    auto [x0, y0] = pts[i];
    auto [x1, y1] = pts[(i + 1) % pts.size()];
    d.line(x0, y0, x1, y1, thickness, color);
  }
}

// Pane inset 2 px inside its frame, a pale disc 70% across and 30% down with a radius of a tenth
// of the shorter side (9 px for 120x90), then cross bars through the centre.
void window(Drawing& d, const Box& b) {
  d.fill(b.x, b.y, b.w, b.h, 0xFF5A4632).fill(b.x + 2, b.y + 2, b.w - 4, b.h - 4, 0xFF23304A);
  d.circle(b.x + b.w * 0.7, b.y + b.h * 0.3, std::min(b.w, b.h) * 0.1, 0xFFD8D0B0);
  d.fill(b.x + b.w / 2 - 1, b.y, 2, b.h, 0xFF5A4632).fill(b.x, b.y + b.h / 2 - 1, b.w, 2, 0xFF5A4632);
}

// At least three steps, otherwise one per 10 px of height (110 px gives 11); each step starts
// further right and higher, runs to the box's right edge, alternate steps are shaded, and each has
// a 1 px top edge.
void stairs(Drawing& d, const Box& b) {
  const int steps = std::max(3, static_cast<int>(b.h / 10));
  for (int k = 0; k < steps; ++k) {
    const double x = b.x + b.w * k / steps, y = b.y + b.h - b.h * (k + 1) / steps;
    d.fill(x, y, b.x + b.w - x, b.h / steps, shade(0xFF6A5038, 0.05 * (k % 2)));
    d.fill(x, y, b.x + b.w - x, 1, 0xFFA08860);
  }
}

void fireplace(Drawing& d, const Box& b) {
  // Mantel 2 px wider on each side and never under 2 px tall; the mouth is the middle 60% across
  // and the lower 62%, arched by a half ellipse.
  d.fill(b.x, b.y, b.w, b.h, 0xFF6A6460).fill(b.x - 2, b.y, b.w + 4, std::max(2.0, b.h * 0.14), 0xFF4A4440);
  const Box mouth{b.x + b.w * 0.2, b.y + b.h * 0.38, b.w * 0.6, b.h * 0.62};
  d.fill(mouth.x, mouth.y, mouth.w, mouth.h, 0xFF120C0A);
  d.ellipse(mouth.x + mouth.w / 2, mouth.y, mouth.w / 2, mouth.h * 0.2, 0xFF120C0A);
  for (int i = 0; i < 3; ++i) {
    // Three flames at 25%, 50% and 75% across, with alternate heights and colours.
    const double fx = mouth.x + mouth.w * (0.25 + 0.25 * i), base = mouth.y + mouth.h;
    d.polygon({{fx - mouth.w * 0.12, base}, {fx, base - mouth.h * (0.45 + 0.1 * (i % 2))}, {fx + mouth.w * 0.12, base}},
              i % 2 ? 0xFFF0C040 : 0xFFE06020);
  }
}

void tag(Drawing& d, const Box& b, const std::string& text) {
  d.fill(b.x, b.y, b.w, b.h, kTag);
  d.label(b.x + 1, b.y + 1, b.w - 2, b.h - 2, text, {0xFFF6ECD0, 0});
}

}  // namespace

// Each region gets its wash, then its picture, then its outline rings, so the outline is never
// covered by its own picture.
void drawHotspots(Drawing& d, const GameDescription& g, const SceneDesc& s, const std::vector<PictureTag>& tags) {
  for (const RegionDesc* region : drawnRegions(g, s)) {
    const RegionDesc& r = *region;
    const Points pts = outlineOf(r);
    const Box b = boundsOf(pts);
    d.polygon(pts, kWash);
    switch (spotOf(r.name)) {
      case Spot::Door: drawDoor(d, b, 0xFF6A4830, 0, false); break;
      case Spot::Window: window(d, b); break;
      case Spot::Stairs: stairs(d, b); break;
      case Spot::Fireplace: fireplace(d, b); break;
      case Spot::Picture: drawPaper(d, b, 0xFF7A6448, true, false); break;
      case Spot::Plain: break;
    }
    ring(d, pts, 2.5, kEdge);
    ring(d, pts, 1, kFrame);
  }
  // Tags go on after every region so that none is hidden; the plaque (region -1) is skipped here.
  for (const auto& t : tags)
    if (t.region >= 0) tag(d, t.box, t.text);
}

}  // namespace gen
