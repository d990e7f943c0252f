#pragma once
// The base of the simple collision masks: a shape that hangs off an actor (its parent)
// and is positioned by the parent's collision box.
//
// This holds what actors need of a mask today (the parent, the group, solidity and the
// groups it collides with); the tests between masks come with simple collision.

#include <cstdint>
#include <memory>

#include "runtime/List.h"
#include "runtime/Reflect.h"

namespace com::quentyl::models {
class Actor;
}

namespace com::quentyl::models::collision {

class Masklist;

class Mask : public rt::Object {
  RT_OBJECT(Mask)
 public:
  Mask() : collideTypes(std::make_shared<rt::List>()) {}

  // Sets the parent; a new parent brings the mask up to date.
  virtual void assignTo(Actor* actor);
  virtual void update() {}

  // Not owned: the actor owns its masks.
  Actor* parent = nullptr;
  int32_t groupID = 0;
  Masklist* list = nullptr;
  std::shared_ptr<Mask> lastCheckedMask;
  int32_t lastColID = -1;
  bool solid = true;
  rt::ListPtr collideTypes;
};

using MaskPtr = std::shared_ptr<Mask>;

}  // namespace com::quentyl::models::collision
