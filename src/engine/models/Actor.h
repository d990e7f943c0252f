#pragma once
// A game object on a scene layer.
//
// For now this holds what the engine core reads and writes of an actor: its ids and
// layer, position and collision box, the flags the step and the frame loop test, its
// behaviours with their named messages, and its killed and drawing listener lists.
// Motion, animation, drawing, mouse state, tweens and collision come with the actor
// support; innerUpdate then does the actor's own work of a step.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/behavior/BehaviorManager.h"
#include "engine/models/actor/ActorType.h"
#include "platform/display/Sprite.h"
#include "platform/geom/Point.h"
#include "runtime/List.h"

class b2Body;

namespace com::quentyl {
class Engine;
}

namespace com::quentyl::models {

class Actor : public platform::Sprite {
  RT_OBJECT(Actor)
 public:
  static constexpr int32_t GROUP_OFFSET = 1000000;

  Actor() = default;
  // x and y in physics units (pixels / Engine.physicsScale), width and height in pixels.
  Actor(Engine* engine, int32_t ID, int32_t groupID, double x, double y, int32_t layerID, double width, double height,
        actor::ActorTypePtr type, int32_t typeID, int32_t physicsMode);

  // Builds the actor's behaviours from the instances (scripts are initialised later).
  virtual void attachBehaviors(const rt::StringMapPtr& behaviorValues);
  // Initialises the behaviours' scripts.
  virtual void initScripts();
  // The actor's own work of a step (motion, animation, mouse state, listeners).
  virtual void innerUpdate(double elapsedTime, bool hudCheck);
  virtual void internalUpdate(double, bool) {}
  virtual void updateDrawingMatrix();
  virtual void setLocation(double x, double y);
  virtual void destroy();
  virtual void die();
  virtual void pause();
  virtual void unpause();
  virtual bool isPaused() { return paused; }
  virtual bool isPausable();
  virtual bool isAlive() { return !dead && !dying && !recycled; }
  virtual actor::ActorTypePtr getType() { return type; }
  virtual int32_t getGroupID() { return groupID; }

  virtual rt::Value say(const std::string& behaviorName, const std::string& msg, const rt::ListPtr& args);
  virtual rt::Value shout(const std::string& msg, const rt::ListPtr& args);
  virtual rt::Value getValue(const std::string& behaviorName, const std::string& attributeName);
  virtual void setValue(const std::string& behaviorName, const std::string& attributeName, const rt::Value& value);
  virtual bool hasBehavior(const std::string& name);
  virtual void enableBehavior(const std::string& name);
  virtual void disableBehavior(const std::string& name);
  virtual bool isBehaviorEnabled(const std::string& name);

  Engine* engine = nullptr;
  int32_t ID = 0;
  int32_t typeID = 0;
  int32_t groupID = 0;
  int32_t layerID = 0;
  int32_t physicsMode = 0;
  actor::ActorTypePtr type;
  behavior::BehaviorManagerPtr behaviors;

  bool recycled = false, dead = false, dying = false, destroyed = false, paused = false;
  bool isCamera = false, killLeaveScreen = false, isHUD = false, alwaysSimulate = false;
  bool smoothMove = false, firstMove = false, lastScreenState = false, lastSceneState = false;
  bool continuousCollision = false, defaultGravity = true, updateMatrix = false, resetOrigin = false;
  bool isOnScreenCache = false, handlesCollisions = true;
  double createTime = 0;
  double realX = 0, realY = 0, drawX = 0, drawY = 0;
  double colX = 0, colY = 0, cacheWidth = 0, cacheHeight = 0;
  double xSpeed = 0, ySpeed = 0, rSpeed = 0, realScaleX = 1, realScaleY = 1;
  platform::Point currOrigin, currOffset;
  rt::StringMapPtr registry;
  b2Body* body = nullptr;
  rt::Value currAnimation;
  rt::ListPtr whenKilledListeners;
  rt::ListPtr whenDrawingListeners;
};

using ActorPtr = std::shared_ptr<Actor>;

}  // namespace com::quentyl::models
