#pragma once
// An invisible area of a scene (a box, a circle or convex polygons) that keeps track of
// the actors inside it and reports, once per engine step, the actors that entered and
// then those that left since the last step to the listener functions scripts
// registered on it; it also reports its mouse state like an actor.
//
// With physics the region's body carries sensor fixtures and the engine's contact
// listener tells it of entries and exits (as they happen inside the world's step, they
// are only queued here); without physics simple collision tells it of entries and it
// finds the exits itself in its update. Entries are reported newest first, then the
// exits. An actor that enters and leaves before the report is reported entering then
// leaving, one that leaves and comes back is not reported at all; an actor that never
// entered is never reported leaving, and an actor removed from the scene before its
// entry was reported is reported neither entering nor leaving.
//
// The region is never drawn, never on a layer and not updated as an actor: the engine
// calls its innerUpdate once per step after the physics step. Its body is marked always
// active, so that moving the camera never makes it forget who is inside.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/models/Actor.h"
#include "platform/geom/Rectangle.h"

namespace com::quentyl::models {

class Region : public Actor {
  RT_OBJECT(Region)
 public:
  static constexpr int32_t UNSET_ID = -1;
  using ShapeList = std::vector<std::shared_ptr<b2Shape>>;

  Region() = default;
  // x, y in physics units; shapes (with physics) or the bounds (without, in pixels
  // from 0, 0) give the area.
  Region(Engine* engine, double x, double y, const ShapeList& shapes, platform::RectanglePtr simpleBounds = nullptr);

  virtual bool containsActor(const ActorPtr& actor);
  virtual rt::IntMapPtr getContainedActors() { return containedActors; }
  virtual void addActor(const ActorPtr& actor);
  virtual void removeActor(const ActorPtr& actor);
  virtual void resetSize();
  virtual void setRegionDiameter(double diameter);
  // Keeps the top-left corner; without physics the size stays as it is.
  virtual void setRegionSize(double width, double height);

  void innerUpdate(double elapsedTime, bool hudCheck) override;
  void follow(const ActorPtr& actor) override;
  double getWidth() override { return regionWidth; }
  double getHeight() override { return regionHeight; }
  bool isMouseOver() override;
  void setLocation(double x, double y) override;

  bool isCircle = false;
  rt::IntMapPtr containedActors;
  std::shared_ptr<b2Shape> copy;
  platform::RectanglePtr simpleBounds;
  double regionWidth = 0, regionHeight = 0;
  double originalWidth = 0, originalHeight = 0;
  rt::ListPtr whenActorEntersListeners;
  rt::ListPtr whenActorExitsListeners;
  rt::ListPtr justAdded;
  rt::ListPtr justRemoved;
};

using RegionPtr = std::shared_ptr<Region>;

}  // namespace com::quentyl::models
