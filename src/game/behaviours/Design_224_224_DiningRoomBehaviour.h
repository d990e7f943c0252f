#pragma once
// A dining-room behaviour with two events that do nothing; no script sends them.

#include "engine/behavior/SceneScript.h"

namespace scripts {

class Design_224_224_DiningRoomBehaviour : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(Design_224_224_DiningRoomBehaviour)
 public:
  void _customEvent_AwakeAunt() {}
  void _customEvent_IntroDining() {}
};

}  // namespace scripts
