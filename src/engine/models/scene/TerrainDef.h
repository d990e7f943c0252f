#pragma once
// A terrain region of a scene as its file defines it: position in physics units, its
// Box2D shapes, its collision group and the fill colour it reports back.

#include <cstdint>
#include <string>

#include "engine/models/scene/RegionDef.h"

namespace com::quentyl::models::scene {

class TerrainDef : public rt::Object {
  RT_OBJECT(TerrainDef)
 public:
  TerrainDef() = default;
  TerrainDef(ShapeList shapes_, int32_t ID_, std::string name_, double x_, double y_, int32_t groupID_ = 0,
             int32_t fillColor_ = 0)
      : x(x_),
        y(y_),
        shape(shapes_.empty() ? nullptr : shapes_.front()),
        shapes(std::move(shapes_)),
        ID(ID_),
        name(std::move(name_)),
        groupID(groupID_),
        fillColor(fillColor_) {}

  double x = 0;
  double y = 0;
  std::shared_ptr<b2Shape> shape;
  ShapeList shapes;
  int32_t ID = 0;
  std::string name;
  int32_t groupID = 0;
  int32_t fillColor = 0;
};

using TerrainDefPtr = std::shared_ptr<TerrainDef>;

}  // namespace com::quentyl::models::scene
