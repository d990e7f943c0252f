#pragma once
// A game object on a scene layer: built from its actor type and sprite (one display
// animation per animation of the sprite, the current one shown as the actor's child),
// updated in every fixed step (motion, animation, listeners, screen state), drawn
// through the transform it rebuilds after the steps, tweened, ordered on its layer,
// and told of its death. Regions and terrain are actors too.
//
// Units: positions given to the constructor are in physics units (pixels divided by
// Engine.physicsScale); every position field is in scene pixels; angles are degrees.
// realX, realY is the scene position of the origin point (by default the centre of
// the current frame); getX, getY give the frame's top-left corner.
//
// The implementation is split by concern: ActorConstruction.cpp, ActorLifecycle.cpp,
// ActorBehaviors.cpp (behaviours, values, messages, identity), ActorUpdate.cpp,
// ActorPosition.cpp (position, origin point, following), ActorForces.cpp (velocity,
// angle, forces), ActorScreen.cpp (screen state, anchoring), ActorLayers.cpp,
// ActorAnimation.cpp, ActorDrawing.cpp, ActorFilters.cpp, ActorTweens.cpp,
// ActorMatrix.cpp (drawing transform), ActorReflection.cpp, ActorMouse.cpp (mouse
// state), ActorCollision.cpp (simple collision shape and trial tests), ActorMoves.cpp
// (pixel-sweep moves), ActorCollisionRecords.cpp (collision records and delivery),
// ActorCollisionReflection.cpp, ActorBody.cpp (building the Box2D body, its shapes
// and physical properties), ActorFixtures.cpp (rebuilding the fixtures when the
// animation's shapes change), ActorContacts.cpp (the body's contacts and their
// collision events).

#include <cstdint>
#include <memory>
#include <string>

// The scratch vectors of body calls are Box2D vectors held by value.
#include <box2d/b2_math.h>

#include "engine/behavior/BehaviorManager.h"
#include "engine/graphics/AbstractAnimation.h"
#include "engine/models/actor/ActorGrid.h"
#include "engine/models/actor/ActorType.h"
#include "engine/models/actor/AngleHolder.h"
#include "engine/models/actor/Sprite.h"
#include "engine/models/collision/Mask.h"
#include "engine/physics/PhysicsForward.h"
#include "platform/display/Sprite.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"

namespace com::quentyl {
class Engine;
namespace graphics {
class G;
class SheetAnimation;
}  // namespace graphics
namespace models::actor {
class Collision;
class Group;
}  // namespace models::actor
}  // namespace com::quentyl

namespace com::quentyl::models {

class Actor : public platform::Sprite {
  RT_OBJECT(Actor)
 public:
  static constexpr int32_t GROUP_OFFSET = 1000000;
  // The other actor of the collision being reported.
  static inline std::shared_ptr<Actor> lastCollided;

  Actor() = default;
  // Builds the actor without its behaviours: create() (or attachBehaviors right after
  // making the shared object) adds them, since a behaviour's owner is the actor value.
  Actor(Engine* engine, int32_t ID, int32_t groupID, double x = 0, double y = 0, int32_t layerID = 0, double width = 32,
        double height = 32, actor::SpritePtr sprite = nullptr, rt::StringMapPtr behaviorValues = nullptr,
        actor::ActorTypePtr actorType = nullptr, physics::B2BodyDefPtr bodyDef = nullptr, bool isSensor = false,
        bool isStationary = false, bool isKinematic = false, bool canRotate = false, rt::Value shape = rt::Value(),
        int32_t typeID = 0, bool autoScale = true, bool ignoreGravity = false, int32_t physicsMode = 0);
  ~Actor() override;

 protected:
  // What a subclass is, known to the construction road before its own constructor runs.
  struct Kind {
    bool region = false;
    bool terrain = false;
  };
  Actor(Kind kind, Engine* engine, int32_t ID, int32_t groupID, double x, double y, int32_t layerID, double width,
        double height, actor::SpritePtr sprite, rt::StringMapPtr behaviorValues, actor::ActorTypePtr actorType,
        physics::B2BodyDefPtr bodyDef, bool isSensor, bool isStationary, bool isKinematic, bool canRotate,
        rt::Value shape, int32_t typeID, bool autoScale, bool ignoreGravity, int32_t physicsMode);

 public:
  // This actor as a shared reference (it is always owned by one).
  std::shared_ptr<Actor> self() { return std::static_pointer_cast<Actor>(shared_from_this()); }

  // Makes the actor (or a subclass) and attaches its behaviours, uninitialised.
  template <class T = Actor, class... A>
  static std::shared_ptr<T> create(A&&... args) {
    auto actor = std::make_shared<T>(std::forward<A>(args)...);
    actor->attachBehaviors();
    return actor;
  }
  // Creates the behaviours of the values given at construction (or of the actor type
  // when none were given); their scripts run later, in initScripts.
  virtual void attachBehaviors();
  // realX, realY = (x, y) and the collision box corner from them; moves nothing else.
  virtual void resetReal(double x, double y);
  // Refiles the actor in the engine's actor grid after colX, colY, cacheWidth or
  // cacheHeight changed; every write of those fields outside resetReal calls it.
  void boxChanged();

  // ---- Lifecycle (ActorLifecycle.cpp) ----
  virtual void destroy();
  virtual void die();
  virtual bool isAlive() { return !dead && !dying && !recycled; }
  virtual bool isDying() { return dying; }
  virtual bool isPausable();
  virtual bool isPaused() { return paused; }
  virtual void pause();
  virtual void unpause();
  virtual void registerListener(const rt::ListPtr& list, const rt::FunctionPtr& func);
  virtual void removeAllListeners();
  virtual void resetListeners();

  // ---- Behaviours, values, messages and identity (ActorBehaviors.cpp) ----
  virtual void initScripts();
  virtual void addBehavior(const behavior::BehaviorPtr& b);
  virtual bool hasBehavior(const std::string& name);
  virtual void enableBehavior(const std::string& name);
  virtual void disableBehavior(const std::string& name);
  virtual bool isBehaviorEnabled(const std::string& name);
  virtual void enableAllBehaviors();
  virtual rt::Value getValue(const std::string& behaviorName, const std::string& attributeName);
  virtual void setValue(const std::string& behaviorName, const std::string& attributeName, const rt::Value& value);
  virtual rt::Value say(const std::string& behaviorName, const std::string& msg, const rt::ListPtr& args);
  virtual rt::Value shout(const std::string& msg, const rt::ListPtr& args);
  virtual void setActorValue(const std::string& name, const rt::Value& value);
  virtual rt::Value getActorValue(const std::string& name);
  // Whether a non-null value is stored; null when the actor has no value store.
  virtual rt::Value hasActorValue(const std::string& name);
  virtual int32_t getID() { return ID; }
  virtual std::string getName() { return name(); }
  virtual int32_t getGroupID();
  virtual std::shared_ptr<actor::Group> getGroup();
  virtual actor::ActorTypePtr getType();
  virtual bool getIsRegion() { return isRegion; }
  virtual bool getIsTerrainRegion() { return isTerrainRegion; }
  std::string toString() const override;

  // ---- Per-step update (ActorUpdate.cpp) ----
  // innerUpdate with the check of anchored and always-simulated actors.
  virtual void update(double elapsedTime);
  virtual void innerUpdate(double elapsedTime, bool hudCheck);
  virtual void internalUpdate(double elapsedTime, bool animate);
  // Ask the memory for what the actor's update reads, without waiting for it: its
  // own fields of every step; then, once those are at hand, the small objects apart
  // from it (its animation, two listener lists, its offset point, its body).
  void prefetchFields() const {
    // The object's first line (its class pointer, beside the reference count) and the
    // fields every step reads, which lie together from engine to gridPlace.
    __builtin_prefetch(this);
    const char* last = reinterpret_cast<const char*>(&gridPlace + 1) - 1;
    for (const char* p = reinterpret_cast<const char*>(&engine); p <= last; p += 64) __builtin_prefetch(p);
    __builtin_prefetch(last);
  }
  void prefetchLinked() const {
    __builtin_prefetch(currAnimation.get());
    __builtin_prefetch(mouseOverListeners.get());
    __builtin_prefetch(whenUpdatedListeners.get());
    __builtin_prefetch(currOffset.get());
    __builtin_prefetch(body);
    if (physicsMode != 0) {
      __builtin_prefetch(&xSpeed);
      __builtin_prefetch(&groupsToCollideWith);
    }
  }

  // ---- Position, origin point and following (ActorPosition.cpp) ----
  virtual double getX(bool asInteger = true);
  virtual double getY(bool asInteger = true);
  virtual double getXCenter();
  virtual double getYCenter();
  virtual double getScreenX();
  virtual double getScreenY();
  virtual double getWidth() { return cacheWidth; }
  virtual double getHeight() { return cacheHeight; }
  // x is the wanted left edge (y the top edge).
  virtual void setX(double x, bool resetSpeed = false, bool noCollision = false);
  virtual void setY(double y, bool resetSpeed = false, bool noCollision = false);
  virtual void setLocation(double x, double y);
  virtual void follow(const std::shared_ptr<Actor>& leader);
  virtual void followWithOffset(const std::shared_ptr<Actor>& leader, int32_t dx, int32_t dy);
  // Moves the pivot to pixel (x, y) of the frame while the image stays in place.
  virtual void setOriginPoint(int32_t x, int32_t y);
  virtual void enableSmoothMotion() { smoothMove = true; }

  // ---- Velocity, angle and forces (ActorForces.cpp) ----
  virtual double getXVelocity();
  virtual double getYVelocity();
  virtual void setXVelocity(double v);
  virtual void setYVelocity(double v);
  virtual void setVelocity(double angle, double speed);
  virtual void accelerateX(double dv);
  virtual void accelerateY(double dv);
  virtual void accelerate(double angle, double speed);
  // Radians.
  virtual double getAngle();
  virtual double getAngleInDegrees();
  virtual void setAngle(double angle, bool inRadians = true);
  virtual void rotate(double angle, bool inRadians = true);
  // Radians per second.
  virtual double getAngularVelocity();
  virtual void setAngularVelocity(double w);
  virtual void changeAngularVelocity(double dw);
  virtual void push(double dirX, double dirY, double magnitude);
  virtual void pushInDirection(double angle, double speed);
  virtual void applyImpulse(double dirX, double dirY, double magnitude);
  virtual void applyImpulseInDirection(double angle, double speed);
  virtual void applyTorque(double torque);

  // ---- Screen state and anchoring (ActorScreen.cpp) ----
  virtual bool isOnScreen();
  virtual bool isInScene();
  virtual void checkScreenState();
  virtual void killSelfAfterLeavingScreen() { killLeaveScreen = true; }
  virtual void anchorToScreen();
  virtual void unanchorFromScreen();
  virtual bool isAnchoredToScreen() { return isHUD; }
  virtual void makeAlwaysSimulate(bool alterBody = true);
  virtual void makeSometimesSimulate(bool alterBody = true);
  virtual bool alwaysSimulates() { return alwaysSimulate; }

  // ---- Layer and z order (ActorLayers.cpp) ----
  virtual int32_t getLayerID() { return layerID; }
  virtual rt::Value getLayerName();
  virtual int32_t getLayerOrder();
  virtual void moveToLayer(int32_t refType, const std::string& ref);
  virtual void bringToFront();
  virtual void bringForward();
  virtual void sendToBack();
  virtual void sendBackward();
  virtual void moveToBottom();
  virtual void moveToTop();
  virtual void moveDown();
  virtual void moveUp();
  virtual int32_t getZIndex();
  virtual void setZIndex(int32_t z);

  // ---- Animations (ActorAnimation.cpp) ----
  // frameWidth and frameHeight are ignored: the frame size comes from the image.
  virtual void addAnim(int32_t animID, const std::string& name, const platform::BitmapDataPtr& imgData,
                       int32_t frameCount = 1, int32_t frameWidth = 0, int32_t frameHeight = 0,
                       int32_t framesAcross = 1, int32_t framesDown = 1, double originX = 0, double originY = 0,
                       const std::vector<int32_t>& durations = {}, bool looping = true,
                       const rt::IntMapPtr& shapes = nullptr);
  virtual void addAnimation(const std::string& name, const graphics::AbstractAnimationPtr& sheet);
  virtual std::string getAnimation() { return currAnimationName; }
  virtual void setAnimation(const std::string& name) { switchAnimation(name); }
  virtual void switchAnimation(const std::string& name);
  virtual void switchToDefaultAnimation();
  virtual bool isAnimationPlaying();
  virtual int32_t getCurrentFrame();
  virtual void setCurrentFrame(int32_t frame);
  virtual int32_t getNumFrames();
  virtual platform::BitmapDataPtr getCurrentImage();

  // ---- Drawing, filters and blend modes (ActorDrawing.cpp, ActorFilters.cpp) ----
  virtual void enableActorDrawing();
  virtual void disableActorDrawing();
  virtual bool drawsImage() { return drawActor; }
  virtual void drawImage(const std::shared_ptr<graphics::G>& g);
  // Applies the first filter of the list (a list of filter lists).
  virtual void setFilter(const rt::ListPtr& filters);
  virtual void clearFilters();
  // The mode's text form ("ADD", "MULTIPLY", ...) becomes each animation's blend.
  virtual void setBlendMode(platform::BlendMode mode);
  virtual void resetBlendMode();
  virtual void removeAttachedImages();
  // The actor's own opacity, as given; the display gets it clamped to 0..1.
  double alpha() const { return realAlpha; }
  void setAlpha(double v);

  // ---- Tweens (ActorTweens.cpp) and the drawing transform (ActorMatrix.cpp) ----
  // Durations in seconds; a null easing is linear.
  virtual void cancelTweens();
  virtual void fadeTo(double value, double duration = 1, const rt::Value& easing = rt::Value());
  virtual void growTo(double scaleX = 1, double scaleY = 1, double duration = 1, const rt::Value& easing = rt::Value());
  virtual void spinTo(double angle, double duration = 1, const rt::Value& easing = rt::Value());
  virtual void moveTo(double x, double y, double duration = 1, const rt::Value& easing = rt::Value());
  virtual void spinBy(double angle, double duration = 1, const rt::Value& easing = rt::Value());
  virtual void moveBy(double dx, double dy, double duration = 1, const rt::Value& easing = rt::Value());
  virtual void onTweenAngleComplete();
  virtual void onTweenPositionComplete();
  virtual void updateTweenProperties();
  // Whether updateTweenProperties has anything to do: a tween of the position or the
  // angle runs, or the body's shapes lag behind the actor's scale.
  bool tweenPropertiesPending() const {
    return activeAngleTweens > 0 || activePositionTweens > 0 ||
           (autoScale && body && (bodyScaleX != realScaleX || bodyScaleY != realScaleY));
  }
  virtual void updateDrawingMatrix();

  // ---- Mouse (ActorMouse.cpp) ----
  // Whether the mouse is over the actor's collision box (scaled about its centre,
  // the pointer turned back by the actor's rotation).
  virtual bool isMouseOver();
  // isMouseOver and the button state of the step.
  virtual bool isMouseHover();
  virtual bool isMouseDown();
  virtual bool isMousePressed();
  virtual bool isMouseReleased();
  // One step of the mouse state machine: mouseState from the hit test and the step's
  // button flags (1 entered, 2 over, 3 pressed, 4 held, 5 released, -1 left, 0 away).
  virtual void updateMouseState();

  // ---- Simple collision (ActorCollision.cpp, ActorCollisionRecords.cpp, ActorMoves.cpp) ----
  // An actor without a body collides through its shape (a mask); without a shape its
  // HITBOX stands in. Trial tests put the actor at (x, y) for the time of the test.
  virtual collision::MaskPtr get_shape() { return _mask; }
  virtual collision::MaskPtr set_shape(const collision::MaskPtr& mask);
  // The first actor of the group met at (x, y), or null; sets colMask on a hit.
  virtual std::shared_ptr<Actor> collide(int32_t groupID, double x, double y);
  // Appends to list every actor of the group met at (x, y) that is not in it yet.
  virtual void collideInto(int32_t groupID, double x, double y, const rt::ListPtr& list);
  // collideInto the collidedList for a group given as text, else for each group of
  // HITBOX.collideTypes but the regions'; the last actor appended, or null.
  virtual std::shared_ptr<Actor> collideTypes(const rt::Value& solidTypes, double x, double y);
  // The other actor when this actor at (x, y) meets it, else null.
  virtual std::shared_ptr<Actor> collideWith(const std::shared_ptr<Actor>& other, double x, double y);
  virtual void clearCollisionInfoList();
  virtual void clearCollidedList();
  virtual std::shared_ptr<actor::Collision> addCollision(const std::shared_ptr<actor::Collision>& record);
  // The key of the record of the pair (either order), or -1.
  virtual int32_t alreadyCollided(const Actor* a, const Actor* b);
  // Distance from the reference point to the right (left) edge of the member that hit.
  virtual double adjustByWidth(bool right);
  virtual double adjustByHeight(bool bottom);
  // Turns the actors met since the last call into records; the last solid one, or null.
  virtual std::shared_ptr<actor::Collision> getAllCollisionInfo(double xDir, double yDir);
  virtual void fillCollisionInfo(const std::shared_ptr<actor::Collision>& record, const std::shared_ptr<Actor>& other,
                                 double xDir, double yDir);
  // solidTypes: null passes through everything; otherwise the actor moves whole pixels
  // at a time into what it meets and stops flush against solid masks.
  virtual void moveActorBy(double dx, double dy, const rt::Value& solidTypes = rt::Value(), bool sweep = false);
  virtual void moveActorTo(double x, double y, const rt::Value& solidTypes = rt::Value(), bool sweep = false);
  virtual void moveActorTowards(double x, double y, double amount, const rt::Value& solidTypes = rt::Value(),
                                bool sweep = false);
  virtual void moveCollideX(const rt::Value&) {}
  virtual void moveCollideY(const rt::Value&) {}
  virtual void handleCollisions();
  virtual std::shared_ptr<Actor> getLastCollidedActor() { return lastCollided; }
  // Hands every record not marked stale to the collision listeners and the engine.
  virtual void handleCollisionsSimple();

  // ---- Physics body (ActorBody.cpp) ----
  // Builds the body from an actor type's definition (the caller adds the placeholder
  // fixture and the mass data).
  virtual void initFromBody(const physics::B2BodyDefPtr& bodyDef);
  // Builds a body with one fixture per shape: shape is a physics::B2Shape, a
  // physics::B2FixtureDef (its shapes, sensor flag and group) or a list of B2Shape
  // (solid fixtures in the terrain group).
  virtual void initBody(int32_t groupID, bool isSensor, bool isStationary, bool isKinematic, bool canRotate,
                        const rt::Value& shape);
  // Rebuilds every fixture's shape for a new actor scale, around the body's centre.
  virtual void scaleBody(double scaleX, double scaleY);
  // Scales one shape about a centre (physics units); false (shape unchanged) when
  // Box2D could not take the result.
  static bool scaleShape(b2Shape& shape, b2Vec2 centre, double factor);
  // Pixel positions from the frame's top-left corner (addCircularShape: from the
  // body's origin); each adds a fixture of density 1 in the actors' group.
  virtual void addRectangularShape(double x, double y, double width, double height);
  virtual void addCircularShape(double x, double y, double radius);
  // Appends a point (a platform::Point in physics units) to a script's vertex list.
  virtual void addVertex(const rt::ListPtr& vertices, double x, double y);
  virtual void addPolygonalShape(const rt::ListPtr& vertices);
  virtual b2Fixture* getLastCreatedFixture();
  virtual b2Body* getBody() { return body; }
  virtual double getPhysicsWidth();
  virtual double getPhysicsHeight();
  virtual void setIgnoreGravity(bool value);
  virtual bool ignoresGravity();
  virtual void enableRotation();
  virtual void disableRotation();
  virtual double getFriction();
  virtual double getBounciness();
  virtual void setFriction(double value);
  virtual void setBounciness(double value);
  virtual double getMass();
  virtual double getAngularMass();
  virtual void setMass(double value);
  virtual void setAngularMass(double value);
  virtual double getLinearDamping();
  virtual double getAngularDamping();
  virtual void setLinearDamping(double value);
  virtual void setAngularDamping(double value);

  // ---- Contacts and their collision events (ActorContacts.cpp) ----
  // The contact tables, keyed by the contact's key (physics::B2ContactListener).
  virtual void addContact(const std::shared_ptr<physics::ContactRef>& contact);
  virtual void removeContact(const std::shared_ptr<physics::ContactRef>& contact);
  virtual void addRegionContact(const std::shared_ptr<physics::ContactRef>& contact);
  virtual void removeRegionContact(const std::shared_ptr<physics::ContactRef>& contact);
  // Ends every contact of the body now (before the body leaves the simulation).
  virtual void endContacts();

  // ---- Fields ----
  double createTime = 0;
  int32_t layerID = 0;
  // From engine to gridPlace: the fields every step of an actor reads, kept together
  // so that stepping many actors touches few cache lines of each (the two fields
  // above put their start at a line's start after the base class); the motion of
  // simple collision follows them.
  Engine* engine = nullptr;
  int32_t ID = 0;
  int32_t groupID = 0;
  int32_t typeID = 0;
  int32_t physicsMode = 0;
  bool recycled = false;
  bool paused = false;
  bool destroyed = false;
  bool dead = false;
  bool dying = false;
  bool isHUD = false;
  bool alwaysSimulate = false;
  bool isCamera = false;
  bool killLeaveScreen = false;
  bool autoScale = true;
  bool fixedRotation = false;
  bool ignoreGravity = false;
  bool resetOrigin = true;
  bool updateMatrix = true;
  bool isOnScreenCache = false;
  // Set while a trial test puts the actor at a position: the grid keeps its real one.
  bool inTrialPosition = false;
  bool isRegion = false;
  bool isTerrainRegion = false;
  bool isTerrain = false;
  bool drawActor = true;
  bool defaultGravity = false;
  bool collidable = true;
  bool solid = true;
  int32_t activeAngleTweens = 0;
  int32_t activePositionTweens = 0;
  int32_t positionListenerCount = 0;
  int32_t collisionListenerCount = 0;
  b2Body* body = nullptr;
  double realX = 0, realY = 0;
  double realAngle = 0;
  double realScaleX = 1, realScaleY = 1;
  double lastX = -1000, lastY = -1000;
  double lastAngle = 0;
  double lastScaleX = 1, lastScaleY = 1;
  double colX = 0, colY = 0;
  double cacheWidth = 0, cacheHeight = 0;
  // The scale the body's shapes have (0 while the body has none of its type's own).
  double bodyScaleX = 0, bodyScaleY = 0;
  graphics::AbstractAnimationPtr currAnimation;
  platform::PointPtr currOffset;
  // A text display attached to the actor; each update gives it the actor's alpha.
  platform::DisplayObjectPtr label;
  rt::ListPtr whenUpdatedListeners;
  rt::ListPtr mouseOverListeners;
  // Where the actor's collision box is filed in the engine's actor grid.
  actor::GridPlace gridPlace;
  // From xSpeed to groupsToCollideWith: what the motion of simple collision reads.
  double xSpeed = 0, ySpeed = 0, rSpeed = 0;
  bool continuousCollision = false;
  rt::ListPtr groupsToCollideWith;
  actor::ActorTypePtr type;
  double originX = 0, originY = 0;
  double realAlpha = 1;
  platform::PointPtr tweenLoc;
  actor::AngleHolderPtr tweenAngle;
  std::string currAnimationName;
  // Name -> display animation.
  rt::StringMapPtr animationMap;
  // Name -> the untouched sheet image, kept while pixel filters work on copies.
  rt::StringMapPtr backupAnimationMap;
  bool animsBackedUp = false;
  bool tint = false;
  actor::SpritePtr sprite;
  // Name -> collision shapes (a list of fixture definitions, or a Masklist).
  rt::StringMapPtr shapeMap;
  // Name -> origin point (a Point, pixels from the frame's top-left corner).
  rt::StringMapPtr originMap;
  std::string defaultAnim;
  platform::PointPtr currOrigin;
  platform::PointPtr transformPoint;
  platform::MatrixPtr transformMatrix;
  platform::MatrixPtr drawMatrix;
  rt::ListPtr attachedImages;
  bool smoothMove = false;
  bool firstMove = false;
  bool snapOnSet = false;
  double drawX = 0, drawY = 0;
  double moveMultiplier = 0.33;
  double moveXDistance = 0, moveYDistance = 0;
  double minMove = 3.0;
  double maxMove = 99999.0;
  behavior::BehaviorManagerPtr behaviors;
  rt::StringMapPtr registry;
  // Registration index -> the functions the actor's scripts added to that list.
  rt::IntMapPtr allListeners;
  // The listener lists registered into, each once, in order of first registration.
  rt::ListPtr allListenerReferences;
  rt::ListPtr whenCreatedListeners;
  rt::ListPtr whenDrawingListeners;
  rt::ListPtr whenKilledListeners;
  rt::ListPtr positionListeners;
  rt::ListPtr collisionListeners;
  int32_t mouseState = 0;
  bool lastScreenState = false;
  bool lastSceneState = false;
  physics::B2BodyDefPtr bodyDef;
  std::shared_ptr<b2MassData> md;
  bool handlesCollisions = true;
  rt::IntMapPtr contacts;
  rt::IntMapPtr regionContacts;
  rt::IntMapPtr collisions;
  b2Vec2 dummy{0, 0};
  b2Vec2 zero{0, 0};
  int32_t contactCount = 0;
  int32_t collisionsCount = 0;
  collision::MaskPtr HITBOX;
  collision::MaskPtr _mask;
  collision::MaskPtr colMask;
  double _x = 0, _y = 0;
  double _moveX = 0, _moveY = 0;
  platform::PointPtr _point;
  rt::IntMapPtr simpleCollisions;
  rt::ListPtr collidedList;
  int32_t listChecked = 0;

 protected:
  // The behaviour values given to the constructor (else those of the actor type given),
  // until attachBehaviors uses them.
  rt::StringMapPtr pendingBehaviorValues_;

 private:
  // Every tween of the actor starts here: the fields of the target to their ends, with
  // the easing (linear when null) and overwriting. With a counter (position and angle
  // tweens) the tween counts as running from its start until it completes, is
  // overwritten or is stopped, and completion runs onDone; a tween that is over at once
  // is applied at once through onDone and pins nothing.
  void startTween(rt::Object& target, std::initializer_list<std::pair<const char*, double>> ends, double duration,
                  const rt::Value& easing, int32_t Actor::*counter = nullptr, void (Actor::*onDone)() = nullptr);
  // The current display animation when it is a sheet animation.
  graphics::SheetAnimation* currentSheet() const;
  // Whether the body's fixtures must be rebuilt to go from one animation to the other,
  // and rebuilding them (ActorFixtures.cpp).
  bool fixturesDiffer(const std::string& from, const std::string& to);
  void rebuildFixtures(const std::string& name, double cx, double cy);
  // Where the current frame lies from the body's position, for the active-area pass.
  void updateBodyImageBox();
};

using ActorPtr = std::shared_ptr<Actor>;

}  // namespace com::quentyl::models
