/*
 * Records tile rectangles with optional centres in the order they are added. A tile's index is its
 * position, which is returned when it is added.
 */
#include "platform/display/Tilesheet.h"

namespace platform {

RT_REFLECT(Tilesheet, "platform.display.Tilesheet", rt::Object) {
  // The overload taking six numbers is the one exposed to reflection, so it is picked out by an
  // explicit cast.
  c.method("addTileRect", static_cast<int32_t (Tilesheet::*)(double, double, double, double, double, double)>(
                              &Tilesheet::addTileRect));
  c.property("tileCount", &Tilesheet::tileCount, nullptr);
}

int32_t Tilesheet::addTileRect(const Rectangle& rect, const Point* center) {
  Tile t;
  t.rect = Rectangle(rect.x, rect.y, rect.width, rect.height);
  // Without a centre, the tile keeps Tile's default centre.
  if (center) t.centerX = center->x, t.centerY = center->y;
  tiles_.push_back(t);
  // The first tile added gets index 0.
  return tileCount() - 1;
}

int32_t Tilesheet::addTileRect(double x, double y, double w, double h, double cx, double cy) {
  Point c(cx, cy);
  return addTileRect(Rectangle(x, y, w, h), &c);
}

}  // namespace platform
