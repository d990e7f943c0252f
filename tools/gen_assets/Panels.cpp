#include "Panels.h"

#include <algorithm>

namespace gen {

namespace {
constexpr uint32_t kOuterLine = 0xFF120E16, kBrass = 0xFF9A8458, kBrassLight = 0xFFCDB57E, kInnerLine = 0xFF18121C;
}  // namespace

void panelPiece(Drawing& d, double x, double y, double w, double h, PanelSides s, uint32_t fill, bool stud,
                double band) {
  const double l = s.left ? band : 0, t = s.top ? band : 0, r = s.right ? band : 0, b = s.bottom ? band : 0;
  // The band where a side has it, the inside within.
  if (s.left) d.fill(x, y, band, h, kBrass);
  if (s.right) d.fill(x + w - band, y, band, h, kBrass);
  if (s.top) d.fill(x, y, w, band, kBrass);
  if (s.bottom) d.fill(x, y + h - band, w, band, kBrass);
  d.fill(x + l, y + t, w - l - r, h - t - b, fill);
  // A light line along the band's middle, the dark lines at its outer and inner edges;
  // lines of a side without a band run on to the cell's edge, where the next tile
  // takes them up.
  const double mid = band / 2 - 0.5;
  if (s.top) d.fill(x + (s.left ? mid : 0), y + mid, w - (s.left ? mid : 0) - (s.right ? mid : 0), 1, kBrassLight);
  if (s.left) d.fill(x + mid, y + (s.top ? mid : 0), 1, h - (s.top ? mid : 0) - (s.bottom ? mid : 0), kBrassLight);
  if (s.top)
    d.fill(x, y, w, 1, kOuterLine)
        .fill(x + (s.left ? l - 1 : 0), y + t - 1, w - (s.left ? l - 1 : 0) - (s.right ? r - 1 : 0), 1, kInnerLine);
  if (s.bottom)
    d.fill(x, y + h - 1, w, 1, kOuterLine)
        .fill(x + (s.left ? l - 1 : 0), y + h - b, w - (s.left ? l - 1 : 0) - (s.right ? r - 1 : 0), 1, kInnerLine);
  if (s.left)
    d.fill(x, y, 1, h, kOuterLine)
        .fill(x + l - 1, y + (s.top ? t - 1 : 0), 1, h - (s.top ? t - 1 : 0) - (s.bottom ? b - 1 : 0), kInnerLine);
  if (s.right)
    d.fill(x + w - 1, y, 1, h, kOuterLine)
        .fill(x + w - r, y + (s.top ? t - 1 : 0), 1, h - (s.top ? t - 1 : 0) - (s.bottom ? b - 1 : 0), kInnerLine);
  // A corner gets a dark square where its bands meet.
  auto corner = [&](double cx, double cy) {
    d.fill(cx + 1, cy + 1, band - 2, band - 2, kOuterLine)
        .fill(cx + band / 2 - 0.5, cy + band / 2 - 0.5, 1, 1, kBrassLight);
  };
  if (s.left && s.top) corner(x, y);
  if (s.right && s.top) corner(x + w - band, y);
  if (s.left && s.bottom) corner(x, y + h - band);
  if (s.right && s.bottom) corner(x + w - band, y + h - band);
  if (!stud) return;
  auto rivet = [&](double cx, double cy) { d.fill(cx - 1, cy - 1, 3, 3, kInnerLine).fill(cx, cy, 1, 1, kBrassLight); };
  if (s.top) rivet(x + w / 2 - 0.5, y + mid);
  if (s.bottom) rivet(x + w / 2 - 0.5, y + h - band + mid);
  if (s.left) rivet(x + mid, y + h / 2 - 0.5);
  if (s.right) rivet(x + w - band + mid, y + h / 2 - 0.5);
}

void framedPanel(Drawing& d, double x, double y, double w, double h, uint32_t fill) {
  const double band = std::clamp(std::min(w, h) / 6, 2.0, 5.0);
  panelPiece(d, x, y, w, h, {}, fill, false, band);
}

}  // namespace gen
