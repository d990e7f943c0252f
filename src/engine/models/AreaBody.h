#pragma once
// What regions and terrain regions share about their bodies: measuring the shapes they
// are made of, adding the fixtures of the shapes after the first (which the actor
// construction already made), and replacing every fixture by one box or circle of a
// new size.

#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

namespace com::quentyl::models {

class Actor;

class AreaBody {
 public:
  using ShapeList = std::vector<std::shared_ptr<b2Shape>>;

  // The fixture values of the area's shapes.
  struct Material {
    bool sensor = false;
    int32_t groupID = 0;
    float friction = 1.0f;
    float density = 0.1f;
  };

  // The size in pixels of the box around every shape (rounded to whole pixels), or of
  // the first shape's circle (not rounded); false when the first shape is neither a
  // polygon nor a circle (the size stays 0).
  static bool measure(const ShapeList& shapes, bool& isCircle, double& width, double& height);
  // A fixture on the actor's body for every shape but the first.
  static void addFixtures(Actor& actor, const ShapeList& shapes, const Material& material);
  // Replaces the body's fixtures by one box (or circle, of the width as diameter) of
  // the size in pixels; false, changing nothing, when there is no body, no fixture, or
  // Box2D could not take the shape.
  static bool resize(Actor& actor, bool isCircle, double width, double height, const Material& material);
  // Resizes the body as resize does and, when it took the shape, keeps the new size
  // (whole physical units in pixels) in areaWidth and areaHeight and as the actor's
  // size; then moves the area so that its centre stays where it was.
  static void setSize(Actor& area, bool isCircle, double& areaWidth, double& areaHeight, double width, double height,
                      const Material& material);
  // Places the area's centre (setX, setY) on the leader's: its origin point plus half
  // its size. A null leader changes nothing.
  static void centreOn(Actor& area, const std::shared_ptr<Actor>& leader);
  // Places the area of that size by its top-left corner (pixels).
  static void placeTopLeft(Actor& area, double x, double y, double width, double height);
};

}  // namespace com::quentyl::models
