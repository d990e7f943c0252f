#pragma once
// A terrain outline of a scene: position and size in physics units and the outline
// itself (a list of edge shapes); shape2 is an outline for simple collision.

#include "runtime/Reflect.h"

namespace com::quentyl::models::scene {

class Wireframe : public rt::Object {
  RT_OBJECT(Wireframe)
 public:
  Wireframe() = default;
  Wireframe(double x_, double y_, double width_, double height_, rt::Value shape_, rt::Value shape2_)
      : x(x_), y(y_), shape(std::move(shape_)), shape2(std::move(shape2_)), width(width_), height(height_) {}

  double x = 0;
  double y = 0;
  rt::Value shape;
  rt::Value shape2;
  double width = 0;
  double height = 0;
};

using WireframePtr = std::shared_ptr<Wireframe>;

}  // namespace com::quentyl::models::scene
