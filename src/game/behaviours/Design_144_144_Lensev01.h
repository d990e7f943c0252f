#pragma once
// The examine lens ("Lense_v01"): attributes only. The rooms send it hotspot messages
// that it does not handle; the hotspot label is drawn by the dialog behaviour.

#include <memory>

#include "engine/behavior/SceneScript.h"

namespace com::quentyl::models {
class Actor;
}

namespace scripts {

class Design_144_144_Lensev01 : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(Design_144_144_Lensev01)
 public:
  std::shared_ptr<com::quentyl::models::Actor> _Focus;
  std::shared_ptr<com::quentyl::models::Actor> _Lens;
  double _Counter = 0;
};

}  // namespace scripts
