#pragma once
// The application's display root: the one sprite the platform puts on the stage,
// under which the program builds its display tree.

#include "platform/app/LoaderInfo.h"
#include "platform/display/Sprite.h"

namespace platform {

class DisplayRoot : public Sprite {
  RT_OBJECT(DisplayRoot)
  DisplayRoot() = default;

  // Null until the program gives the root one.
  LoaderInfoPtr loaderInfo;
};

using DisplayRootPtr = std::shared_ptr<DisplayRoot>;

}  // namespace platform
