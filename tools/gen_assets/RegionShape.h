#pragma once
// A region's shape in scene pixels, as the engine tests a point against it: a box, a
// circle or a polygon (its points relative to the region's corner).

#include <utility>
#include <vector>

#include "GameDescription.h"
#include "Shapes.h"

namespace gen {

using Points = std::vector<std::pair<double, double>>;

// The outline: a box's corners, a circle as 32 points, a polygon's points (a polygon of
// fewer than three points as its box).
Points outlineOf(const RegionDesc& r);
// The box that holds the outline.
Box boundsOf(const Points& pts);
// Whether the whole box lies on the region, so that a click anywhere in it lands on the
// region.
bool liesOn(const Box& b, const RegionDesc& r);

}  // namespace gen
