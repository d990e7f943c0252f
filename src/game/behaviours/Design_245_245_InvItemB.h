#pragma once
// An item icon ("Inv_Item_B"): shows its selected look ("Animation 1") while its item
// (ObjectName) is Selected_Item, its normal look ("Animation 0") otherwise; it looks
// again when created and when told "_customEvent_EvalIfSelected".

#include <string>

#include "engine/behavior/ActorScript.h"

namespace scripts {

class Design_245_245_InvItemB : public com::quentyl::behavior::ActorScript {
  RT_OBJECT(Design_245_245_InvItemB)
 public:
  void init() override { _customEvent_EvalIfSelected(); }
  void _customEvent_EvalIfSelected();

  std::string _ObjectName;
};

}  // namespace scripts
