// Actor: the construction road from an actor type, a sprite and a position to a live
// actor with its display animations, collision shape and (attached afterwards) its
// behaviours; the collision box invariant.

#include <cmath>

#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/models/Actor.h"
#include "engine/models/GameModel.h"
#include "engine/models/collision/Hitbox.h"
#include "engine/physics/B2BodyDef.h"
#include "engine/physics/B2FixtureDef.h"
#include "engine/physics/B2PolygonShape.h"
#include "engine/physics/B2Shape.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/utils/Utils.h"
#include "platform/display/Bitmap.h"

namespace com::quentyl::models {

namespace {

rt::ListPtr newList() { return std::make_shared<rt::List>(); }

// The groups the game model lets the group collide with; null when it names none.
rt::ListPtr groupsCollidingWith(int32_t groupID) {
  // Without a Data instance there is no game model to ask, so the answer is null, the same as for
  // a group the model does not name.
  if (!Data::instance) return nullptr;
  auto model = GameModel::get();
  auto found = model->groupsCollidesWith.find(groupID);
  if (found == model->groupsCollidesWith.end()) return nullptr;
  auto list = newList();
  // The ids are copied into a new script list, so changing the list leaves the model untouched.
  for (int32_t id : found->second) list->push(id);
  return list;
}

// The shapes of an animation for this actor's physics mode, as an integer-keyed table.
rt::IntMapPtr shapesOf(const actor::Animation& a, int32_t physicsMode) {
  auto table = rt::makeIntMap();
  // Modes above 0 use the simple hitboxes. Mode 0 and below use the physics fixture shapes.
  if (physicsMode > 0)
    for (auto& [id, hitbox] : a.simpleShapes) table->set(id, rt::Value(hitbox));
  else
    for (auto& [id, fixture] : a.physicsShapes) table->set(id, rt::Value(fixture));
  return table;
}

}  // namespace

Actor::Actor(Engine* engine_, int32_t ID_, int32_t groupID_, double x, double y, int32_t layerID_, double width,
             double height, actor::SpritePtr sprite_, rt::StringMapPtr behaviorValues, actor::ActorTypePtr actorType,
             physics::B2BodyDefPtr bodyDef_, bool isSensor, bool isStationary, bool isKinematic, bool canRotate,
             rt::Value shape, int32_t typeID_, bool autoScale_, bool ignoreGravity_, int32_t physicsMode_)
    : Actor(Kind{}, engine_, ID_, groupID_, x, y, layerID_, width, height, std::move(sprite_),
            std::move(behaviorValues), std::move(actorType), std::move(bodyDef_), isSensor, isStationary, isKinematic,
            canRotate, std::move(shape), typeID_, autoScale_, ignoreGravity_, physicsMode_) {}

Actor::Actor(Kind kind, Engine* engine_, int32_t ID_, int32_t groupID_, double x, double y, int32_t layerID_,
             double width, double height, actor::SpritePtr sprite_, rt::StringMapPtr behaviorValues,
             actor::ActorTypePtr actorType, physics::B2BodyDefPtr bodyDef_, bool isSensor, bool isStationary,
             bool isKinematic, bool canRotate, rt::Value shape, int32_t typeID_, bool autoScale_, bool ignoreGravity_,
             int32_t physicsMode_)
    : pendingBehaviorValues_(behaviorValues ? std::move(behaviorValues)
                             : actorType    ? actorType->behaviorValues
                                            : nullptr) {
  // Under NO_PHYSICS, mode 0 becomes 1 before anything reads physicsMode.
  if (Engine::NO_PHYSICS && physicsMode_ == 0) physicsMode_ = 1;
  physicsMode = physicsMode_;
  _point = utils::Utils::point;

  // HITBOX starts as a plain mask and is the actor's shape. A region under NO_PHYSICS replaces it
  // with a width × height Hitbox in the region group and also stores it in shape, so later steps
  // see it.
  HITBOX = std::make_shared<collision::Mask>();
  set_shape(HITBOX);
  if (kind.region && Engine::NO_PHYSICS) {
    HITBOX = std::make_shared<collision::Hitbox>(rt::truncToInt(width), rt::truncToInt(height), 0, 0, false,
                                                 GameModel::REGION_ID);
    set_shape(HITBOX);
    shape = rt::Value(HITBOX);
  }

  platform::DisplayObject::setX(0);
  platform::DisplayObject::setY(0);
  setRotation(0);
  solid = !isSensor;
  // Only modes above 0 scale the display position. For example, x 2 at physicsScale 32 gives 64,
  // while mode 0 uses x as it is.
  double scale = physicsMode > 0 ? Engine::physicsScale : 1;
  platform::DisplayObject::setX(x * scale);
  platform::DisplayObject::setY(y * scale);

  // colX equals realX here; resetReal later subtracts half the size and the offset.
  colX = realX = x;
  colY = realY = y;
  tweenLoc = platform::makePoint();
  tweenAngle = std::make_shared<actor::AngleHolder>();
  transformPoint = platform::makePoint();
  transformMatrix = std::make_shared<platform::Matrix>();
  drawMatrix = std::make_shared<platform::Matrix>();
  currOrigin = platform::makePoint();
  // The offset point and the two listener lists that every step reads are made one
  // after the other, so that they lie close together in memory.
  currOffset = platform::makePoint();
  whenUpdatedListeners = newList();
  mouseOverListeners = newList();
  registry = rt::makeStringMap();
  attachedImages = newList();
  autoScale = autoScale_;
  ignoreGravity = defaultGravity = ignoreGravity_;
  allListeners = rt::makeIntMap();
  allListenerReferences = newList();
  for (auto* list :
       {&whenCreatedListeners, &whenDrawingListeners, &whenKilledListeners, &positionListeners, &collisionListeners})
    *list = newList();

  setName("Unknown");
  engine = engine_;
  ID = ID_;
  groupID = groupID_;
  layerID = layerID_;
  typeID = typeID_;
  groupsToCollideWith = groupsCollidingWith(groupID);

  collidedList = newList();
  collisions = rt::makeIntMap();
  simpleCollisions = rt::makeIntMap();
  contacts = rt::makeIntMap();
  regionContacts = rt::makeIntMap();

  behaviors = std::make_shared<behavior::BehaviorManager>();
  animationMap = rt::makeStringMap();
  shapeMap = rt::makeStringMap();
  originMap = rt::makeStringMap();
  sprite = std::move(sprite_);

  // The display animations of the sprite (a sprite always comes with its type).
  auto data = Data::instance;
  // Animations are added only when sprite, type, data and resources all exist. The sprite is
  // looked up again by the type's spriteID. Frame width is image width divided by frames across,
  // for example 128 / 4 = 32, or 0 when frames across is not positive.
  if (sprite && actorType && data && data->resources) {
    if (auto found = data->resources->get(actorType->spriteID).as<actor::Sprite>()) {
      type = data->resources->get(typeID).as<actor::ActorType>();
      for (auto& [id, a] : found->animations) {
        a->loadGraphicsIfNeeded();
        addAnim(a->animID, a->animName, a->imgData.as<platform::BitmapData>(), a->frameCount,
                a->framesAcross > 0 ? a->imgWidth / a->framesAcross : 0,
                a->framesDown > 0 ? a->imgHeight / a->framesDown : 0, a->framesAcross, a->framesDown, a->originX,
                a->originY, a->durations, a->looping, shapesOf(*a, physicsMode));
      }
    }
  }
  // Every actor also gets the image-less fallback animation with id -1.
  addAnim(-1, "recyclingDefault", nullptr, 1, 1, 1, 1, 1, 1.0, 1.0, {1000}, false, nullptr);

  if (bodyDef_ && physicsMode == 0) {
    // A bullet body switches on continuous physics for the whole world; nothing here switches it
    // off.
    if (bodyDef_->def.bullet && engine && engine->world) engine->world->SetContinuousPhysics(true);
    // The group is written into the shared definition before the body is built from it.
    bodyDef_->groupID = groupID;
    initFromBody(bodyDef_);
    if (body) {
      // A placeholder until the first animation brings the type's own shapes.
      auto box = physics::B2PolygonShape::asBox(1.0, 1.0);
      b2FixtureDef fd;
      fd.shape = box.get();
      fd.density = 0.1f;
      engine->world->createFixture(body, fd, this, GameModel::ACTOR_ID);
    }
    // md is made even without a body, so getMass still reports the definition's mass. Scales of 1
    // give scaleBody its base.
    md = std::make_shared<b2MassData>();
    md->mass = physics::PhysicsLimits::mass(bodyDef_->mass);
    md->I = physics::PhysicsLimits::mass(bodyDef_->aMass);
    md->center.SetZero();
    if (body) body->SetMassData(md.get());
    bodyScaleX = bodyScaleY = 1;
  } else {
    // A mode-0 actor with no shape, or only a number, gets a box of its own size, for example
    // width 64 becomes half extent toPhysicalUnits(64) × 0.5.
    if (physicsMode == 0 && (shape.isNull() || shape.isNumber()))
      shape = physics::shapeValue(
          physics::B2PolygonShape::asBox(Engine::toPhysicalUnits(width) * 0.5, Engine::toPhysicalUnits(height) * 0.5));
    if (bodyDef_) continuousCollision = bodyDef_->def.bullet;
    // Regions are sensors that do not rotate; terrain only loses rotation.
    if (kind.region) {
      isSensor = true;
      canRotate = false;
    }
    if (kind.terrain) canRotate = false;
    // A Mask becomes the simple collision shape and marks the actor as terrain. In modes above 0
    // without a Mask, no body is built.
    if (auto mask = shape.as<collision::Mask>()) {
      set_shape(mask);
      isTerrain = true;
    } else if (physicsMode == 0) {
      initBody(groupID, isSensor, isStationary, isKinematic, canRotate, shape);
    }
  }

  switchToDefaultAnimation();

  if (sprite) {
    setLocation(Engine::toPixelUnits(x), Engine::toPixelUnits(y));
  } else if (shape.as<collision::Mask>()) {
    // A transparent 1×1 bitmap placed at (width, height) gives the display object content reaching
    // out that far. cacheWidth and cacheHeight are then read back from the display size.
    auto marker = std::make_shared<platform::Bitmap>(platform::BitmapData::create(1, 1, true, 0));
    addChild(marker);
    marker->setX(width);
    marker->setY(height);
    setWidth(width);
    setHeight(height);
    cacheWidth = platform::DisplayObject::width();
    cacheHeight = platform::DisplayObject::height();
  } else if (physicsMode == 0 && body) {
    // The body keeps its angle and is moved to x, y passed through PhysicsLimits::position.
    body->SetTransform(b2Vec2(physics::PhysicsLimits::position(x), physics::PhysicsLimits::position(y)),
                       body->GetAngle());
  }
}

// An actor normally gives up its body in destroy(); one dropped without it takes its
// body out of the world here, without reporting to itself. It leaves the actor grid.
Actor::~Actor() {
  // The actor leaves the grid whether or not it has a body.
  if (gridPlace.grid) gridPlace.grid->remove(*this);
  if (!body) return;
  physics::PhysicsWorld::detachActor(body);
  physics::PhysicsWorld::of(body)->destroyBody(body);
}

void Actor::attachBehaviors() {
  // The pending values are taken once, so a second call gets null values.
  auto values = std::move(pendingBehaviorValues_);
  pendingBehaviorValues_ = nullptr;
  Engine::initBehaviors(behaviors, values, rt::Value(shared_from_this()), engine, false);
}

void Actor::resetReal(double x, double y) {
  // colX is the box's top-left corner: realX 100, cacheWidth 33 and offset 0 give colX = 100 − 16
  // = 84.
  realX = x;
  realY = y;
  colX = x - std::floor(cacheWidth / 2) - currOffset->x;
  colY = y - std::floor(cacheHeight / 2) - currOffset->y;
  boxChanged();
}

void Actor::boxChanged() {
  // An actor already marked as moved in its grid needs nothing more.
  if (gridPlace.grid && !inTrialPosition && !gridPlace.moved) gridPlace.grid->moved(*this);
}

}  // namespace com::quentyl::models
