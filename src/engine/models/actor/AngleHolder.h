#pragma once
// Holds one angle in degrees: the object an actor's rotation tweens drive.

#include <memory>

#include "runtime/Reflect.h"

namespace com::quentyl::models::actor {

class AngleHolder : public rt::Object {
  RT_OBJECT(AngleHolder)
 public:
  double angle = 0;
};

using AngleHolderPtr = std::shared_ptr<AngleHolder>;

}  // namespace com::quentyl::models::actor
