#pragma once
// The base of the simple collision masks: a shape that hangs off an actor (its parent)
// and is positioned by the parent's collision box (colX, colY, cacheWidth,
// cacheHeight, in scene pixels).
//
// A test between two masks is dispatched by class: each mask keeps a table from the
// exact class of the other mask to the test it runs against it (`_check`). collide
// looks the other's class up in this mask's table, then this mask's class up in the
// other's table, and reports no collision when neither has an entry. Because the
// keys are exact classes, a subclass is not found under its base's entry: a hitbox
// tested against a grid reaches the grid's own test through the second lookup.
//
// Overlap of two boxes is strict: boxes that only share an edge do not overlap.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/geom/Rectangle.h"
#include "runtime/ClassInfo.h"
#include "runtime/List.h"
#include "runtime/Reflect.h"

namespace com::quentyl::models {
class Actor;
}

namespace com::quentyl::models::collision {

class Masklist;
class CollisionInfo;

class Mask : public rt::Object {
  RT_OBJECT(Mask)
 public:
  // The tests a dispatch entry can name; each runs the owner's operation of that name.
  enum class Test : uint8_t { CollideMask, CollideMasklist, CollideHitbox, CollidePixelmask };

  Mask();

  // The dispatcher. Raises "Mask must be attached to a parent Entity" without a parent.
  virtual bool collide(Mask& other);
  // This parent's box against the other's parent box.
  virtual bool collideMask(Mask& other);
  // Hands the test to the list: collide of the list with this mask.
  virtual bool collideMasklist(Masklist& other);
  // Sets the parent; a new parent brings the mask up to date.
  virtual void assignTo(Actor* actor);
  virtual void debugDraw(const rt::Value& target, double scaleX, double scaleY);
  virtual void update() {}
  // Projects the parent's box, taken about its origin, on the axis.
  virtual void projectMask(double axisX, double axisY, CollisionInfo& projection);

  // Whether the other mask is of exactly this class.
  bool isA(const rt::ClassInfo& cls) const { return _class == &cls; }
  // The member that produced the last hit (this mask itself, or a list's member).
  std::shared_ptr<Mask> lastChecked() const { return std::static_pointer_cast<Mask>(lastCheckedMask.lock()); }
  // The full class name (the key of the dispatch tables).
  const std::string& get_class() const { return _class->name(); }

  // Not owned: the actor owns its masks.
  Actor* parent = nullptr;
  // -1000 stands for the parent actor's group (replaced when a list adds or tests it).
  int32_t groupID = 0;
  // The list holding this mask (not owned).
  Masklist* list = nullptr;
  platform::Rectangle lastBounds;
  // Held weakly (a mask names itself here); read through lastChecked().
  std::weak_ptr<rt::Object> lastCheckedMask;
  int32_t lastColID = -1;
  bool solid = true;
  rt::ListPtr collideTypes;

 protected:
  // The class the mask was made as, and its dispatch table (later entries of a
  // subclass constructor replace an entry of the same class).
  void setClass(const rt::ClassInfo& cls) { _class = &cls; }
  void addCheck(const rt::ClassInfo& cls, Test test);
  // Runs a test of this mask (the owner of the table) against the other.
  bool run(Test test, Mask& other);
  // The box of the parent actor, in scene pixels.
  platform::Rectangle parentBox() const;
  // Strict overlap of two boxes.
  static bool overlaps(double ax, double ay, double aw, double ah, double bx, double by, double bw, double bh) {
    return ax + aw > bx && ay + ah > by && ax < bx + bw && ay < by + bh;
  }
  // Records a hit: the box and the mask that made it.
  void recordHit(double x, double y, double w, double h, Mask& hit);

 private:
  const rt::ClassInfo* _class = nullptr;
  struct Entry {
    const rt::ClassInfo* cls;
    Test test;
  };
  Entry _check[4]{};
  uint8_t checks_ = 0;
  const Entry* find(const rt::ClassInfo* cls) const;
};

using MaskPtr = std::shared_ptr<Mask>;

}  // namespace com::quentyl::models::collision
