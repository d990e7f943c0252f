#pragma once
// Which display object a mouse event at a stage point goes to: the topmost visible,
// mouse-enabled object whose drawn content covers the point. A container whose
// mouseChildren switch is off takes the events of everything inside it (or lets them
// through when it is not mouse-enabled itself). The stage when nothing else is hit.

#include "platform/display/Stage.h"

namespace platform {

class MouseTarget {
 public:
  static DisplayObjectPtr find(const StagePtr& stage, double stageX, double stageY);
};

}  // namespace platform
