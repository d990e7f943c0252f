#pragma once
// The shape of each kind of subject (Shapes.cpp chooses one). Each draws into the box
// in the colour given, with `phase` (0 up to 1) the frame's place in its animation, and
// returns the box its label goes into (empty: no label).

#include <cstdint>
#include <string>

#include "ArtKinds.h"
#include "Shapes.h"

namespace gen {

// A full turn, in radians.
inline constexpr double kTau = 6.283185307179586;

// People and creatures (ShapeFigures.cpp).
Box drawCharacter(Drawing& d, const Box& b, uint32_t color, double phase);
Box drawCreature(Drawing& d, const Box& b, uint32_t color, double phase, bool evil);
// Things (ShapeProps.cpp).
Box drawItem(Drawing& d, const Box& b, uint32_t color, double phase);
Box drawPaper(Drawing& d, const Box& b, uint32_t color, bool picture, bool evil);
Box drawDoor(Drawing& d, const Box& b, uint32_t color, double phase, bool opening);
Box drawFurniture(Drawing& d, const Box& b, uint32_t color, double phase);
Box drawGlow(Drawing& d, const Box& b, uint32_t color, double phase);
void drawEffect(Drawing& d, const Box& b, uint32_t color, int frame, int frames);
// The title's scenery (ShapeScenery.cpp).
Box drawHouse(Drawing& d, const Box& b, uint32_t color);
Box drawTree(Drawing& d, const Box& b, uint32_t color);
Box drawClouds(Drawing& d, const Box& b, uint32_t color, double phase);
Box drawFence(Drawing& d, const Box& b, uint32_t color);
// Controls (ShapeControls.cpp).
Box drawButton(Drawing& d, const Box& b, uint32_t color);
void drawArrow(Drawing& d, const Box& b, uint32_t color, int direction);
void drawCross(Drawing& d, const Box& b, uint32_t color);
void drawPointer(Drawing& d, const Box& b, uint32_t color);

}  // namespace gen
