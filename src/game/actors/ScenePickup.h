#pragma once
// An item lying in a room, taken with one click (a release over it) while the game runs,
// nothing is examined, no cut-scene plays and no item is selected: it goes into the
// inventory with its pop-up, is marked as picked up and leaves the room.

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/ScriptClass.h"
#include "runtime/Value.h"

namespace scripts {

class ScenePickup : public com::quentyl::behavior::ActorScript {
 public:
  explicit ScenePickup(const char* item) : item_(item) {}
  void init() override;

  double _Invslot = 0;
  bool _noemptyslots = false;
  rt::Value _asd;
  double _Counter = 0;

  // The attributes every pickup declares, in their order.
  template <class D>
  static com::quentyl::behavior::ScriptBuilder<D>& members(com::quentyl::behavior::ScriptBuilder<D>& c) {
    return c.attribute("Inv_slot", &D::_Invslot)
        .attribute("no_empty_slots", &D::_noemptyslots)
        .attribute("asd", &D::_asd)
        .attribute("Counter", &D::_Counter);
  }

 private:
  const char* item_;
};

}  // namespace scripts
