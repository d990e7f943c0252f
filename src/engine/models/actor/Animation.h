#pragma once
// One animation of a sprite: frame layout and durations, origin, and its collision
// shapes in both forms (physics fixtures and simple hitboxes). It loads its image
// when the sprite's atlas is active. A looping animation of more than one frame also
// keeps a shared clock (timer and frame), advanced once per engine step, that every
// actor showing a synchronised animation follows.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/models/Resource.h"
#include "engine/models/collision/Hitbox.h"
#include "engine/physics/PhysicsForward.h"
#include "runtime/Reflect.h"

namespace com::quentyl::models::actor {

class Animation : public rt::Object {
  RT_OBJECT(Animation)
 public:
  // Advances the shared clock of every listed animation by the elapsed milliseconds;
  // the engine calls it once per step.
  static void updateAll(double elapsed);
  // The animations whose shared clock the engine advances: every looping animation of
  // more than one frame, in the order made. Data::reset forgets them with the data.
  static inline std::vector<std::shared_ptr<Animation>> allAnimations;

  using SimpleShapes = std::map<int32_t, collision::HitboxPtr>;
  using PhysicsShapes = std::map<int32_t, physics::B2FixtureDefPtr>;

  Animation() = default;
  Animation(int32_t animID, std::string animName, int32_t parentID, SimpleShapes simpleShapes,
            PhysicsShapes physicsShapes, bool looping, bool sync, int32_t imgWidth, int32_t imgHeight, double originX,
            double originY, std::vector<int32_t> durations, int32_t frameCount, int32_t framesAcross,
            int32_t framesDown, int32_t atlasID);

  // Registers the animation's shared clock when it loops over several frames (the
  // constructor cannot, since the list holds shared references).
  static std::shared_ptr<Animation> create(int32_t animID, std::string animName, int32_t parentID,
                                           SimpleShapes simpleShapes, PhysicsShapes physicsShapes, bool looping,
                                           bool sync, int32_t imgWidth, int32_t imgHeight, double originX,
                                           double originY, std::vector<int32_t> durations, int32_t frameCount,
                                           int32_t framesAcross, int32_t framesDown, int32_t atlasID);

  virtual void loadGraphics();
  // The image loadGraphics reads.
  models::Resource::GraphicFile graphicFile() const;
  // Loads the image unless it is loaded: an image whose atlas is not loaded is read
  // when an actor first shows the animation.
  void loadGraphicsIfNeeded() {
    if (imgData.isNull() || placeholderImage) loadGraphics();
  }
  // Replaces the image by an empty placeholder of framesAcross by framesDown pixels and
  // drops it from the image cache; actors keep the sheets they built.
  virtual void unloadGraphics();
  // Advances the shared clock: at most one frame per call, however long the time.
  virtual void update(double elapsed);
  // "<sprite id>-<animation id>.png".
  std::string imageKey() const;

  int32_t animID = 0;
  std::string animName;
  int32_t parentID = 0;
  SimpleShapes simpleShapes;
  PhysicsShapes physicsShapes;
  bool looping = false;
  bool sync = false;
  int32_t imgWidth = 0;
  int32_t imgHeight = 0;
  double originX = 0;
  double originY = 0;
  std::vector<int32_t> durations;
  int32_t frameCount = 0;
  int32_t framesAcross = 0;
  int32_t framesDown = 0;
  int32_t atlasID = 0;
  rt::Value imgData;
  // Set while imgData is the placeholder of unloadGraphics.
  bool placeholderImage = false;
  double sharedTimer = 0;
  int32_t sharedFrameIndex = 0;
};

using AnimationPtr = std::shared_ptr<Animation>;

}  // namespace com::quentyl::models::actor
