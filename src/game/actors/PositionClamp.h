#pragma once
// An actor kept from going further left than a minimum x or further up than a minimum
// y, tested in every step in which the engine updates it (and while its behaviour is
// enabled): a rounded x at or left of the minimum is set to the minimum, then a rounded
// y at or above its minimum is set to the y the clamp writes. Nothing limits how far
// right or down it goes.

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/ScriptClass.h"

namespace scripts {

struct Clamp {
  double minX;
  double minY;  // tested
  double yWritten;
};

class PositionClamp : public com::quentyl::behavior::ActorScript {
 public:
  explicit PositionClamp(const Clamp& clamp) : clamp_(clamp) {}
  void init() override;

 protected:
  // What the actor does before the clamp starts.
  virtual void enter() {}

 private:
  void keepInside();

  Clamp clamp_;
};

}  // namespace scripts
