#pragma once
// An invisible solid shape of a scene (a box, a circle or convex polygons) that actors
// collide with: a static body whose solid fixtures are in the collision group given.
// It keeps a fill colour for scripts and a size like a region, and can be resized at
// run time; a resized terrain stays solid and keeps its group. Like a region it keeps
// its size as the actor's size too, so that its left and top edges (getX, getY) are
// its corner and resizing keeps that corner in place. It tracks no actors and calls no
// listeners; it is never drawn, never on a layer and not updated as an actor.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/models/Actor.h"

namespace com::quentyl::models {

class Terrain : public Actor {
  RT_OBJECT(Terrain)
 public:
  static constexpr int32_t UNSET_ID = -1;
  using ShapeList = std::vector<std::shared_ptr<b2Shape>>;

  Terrain() = default;
  // x, y in physics units.
  Terrain(Engine* engine, double x, double y, const ShapeList& shapes, int32_t groupID, int32_t fillColor = 0);

  virtual void resetSize();
  virtual void setRegionDiameter(double diameter);
  virtual void setRegionSize(double width, double height);
  virtual int32_t getFillColor() { return fillColor; }

  void follow(const ActorPtr& actor) override;
  double getWidth() override { return regionWidth; }
  double getHeight() override { return regionHeight; }
  void setLocation(double x, double y) override;

  bool isCircle = false;
  int32_t fillColor = 0;
  std::shared_ptr<b2Shape> copy;
  double originalWidth = 0, originalHeight = 0;
  double regionWidth = 0, regionHeight = 0;
};

using TerrainPtr = std::shared_ptr<Terrain>;

}  // namespace com::quentyl::models
