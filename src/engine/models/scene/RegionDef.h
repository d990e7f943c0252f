#pragma once
// A region of a scene as its file defines it: top-left corner in physics units, its
// Box2D shapes (none when physics is off) or, without physics, its bounds in pixels.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "platform/geom/Rectangle.h"
#include "runtime/Reflect.h"

namespace com::quentyl::models::scene {

using ShapeList = std::vector<std::shared_ptr<b2Shape>>;

class RegionDef : public rt::Object {
  RT_OBJECT(RegionDef)
 public:
  RegionDef() = default;
  RegionDef(ShapeList shapes_, int32_t ID_, std::string name_, double x_, double y_, int32_t shapeID_ = 0,
            platform::RectanglePtr simpleBounds_ = nullptr)
      : x(x_),
        y(y_),
        shape(shapes_.empty() ? nullptr : shapes_.front()),
        shapes(std::move(shapes_)),
        ID(ID_),
        name(std::move(name_)),
        shapeID(shapeID_),
        simpleBounds(std::move(simpleBounds_)) {}

  double x = 0;
  double y = 0;
  std::shared_ptr<b2Shape> shape;
  ShapeList shapes;
  int32_t ID = 0;
  std::string name;
  int32_t shapeID = 0;
  platform::RectanglePtr simpleBounds;
};

using RegionDefPtr = std::shared_ptr<RegionDef>;

}  // namespace com::quentyl::models::scene
