#pragma once
// The HUD builder (actor type 303): when created it lays out the icons of the page
// Current_Inv at their slots on "InvItems" (an entry "empty" keeps its slot free) and
// creates the fixed HUD actors: the inventory bar, the two page arrows, the pause button
// and the examine view.

#include "engine/behavior/ActorScript.h"
#include "runtime/OrderedMap.h"

namespace scripts {

class Design_186_186 : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(Design_186_186)
 public:
  void init() override;

  double _Invslot = 0;
  bool _noemptyslots = false;
  double _Counter = 0;
  rt::StringMapPtr _MapInv;

 private:
  void placeIcons(int page);
};

}  // namespace scripts
