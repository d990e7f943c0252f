#pragma once
// A Box2D shape as a value that scripts and the engine's tables can hold (regions,
// terrain and terrain outlines hand their shapes to the actor construction this way).
// Fixtures copy the shape; the object itself is shared, never changed by a fixture.

#include <memory>

#include <box2d/box2d.h>

#include "runtime/Reflect.h"

namespace com::quentyl::physics {

class B2Shape : public rt::Object {
  RT_OBJECT(B2Shape)
 public:
  B2Shape() = default;
  explicit B2Shape(std::shared_ptr<b2Shape> shape_) : shape(std::move(shape_)) {}

  std::shared_ptr<b2Shape> shape;
};

using B2ShapePtr = std::shared_ptr<B2Shape>;

// The value of a shape (null for none).
inline rt::Value shapeValue(std::shared_ptr<b2Shape> shape) {
  return shape ? rt::Value(std::make_shared<B2Shape>(std::move(shape))) : rt::Value();
}

}  // namespace com::quentyl::physics
