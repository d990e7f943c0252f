#pragma once
// The framed panel of the menus: a dark inside within a brass band between two dark
// lines. Whole panels (panel actors) and the nine pieces of the menu tileset come from
// the same drawing, so that tiles laid side by side join without seams.

#include <cstdint>

#include "Drawing.h"

namespace gen {

constexpr uint32_t kPanelFill = 0xFF2C2436;

// Which sides of a piece carry the band; all four make a whole panel.
struct PanelSides {
  bool left = true, top = true, right = true, bottom = true;
};

// A piece of the frame filling the box; `stud` adds a rivet in the middle of each band
// (the edge tiles' second look).
void panelPiece(Drawing& d, double x, double y, double w, double h, PanelSides sides, uint32_t fill = kPanelFill,
                bool stud = false, double band = 5);
// A whole panel, its band as wide as the box allows (at most 5).
void framedPanel(Drawing& d, double x, double y, double w, double h, uint32_t fill = kPanelFill);

}  // namespace gen
