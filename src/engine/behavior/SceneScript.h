#pragma once
// The base of scripts attached to a scene.

#include "engine/behavior/Script.h"

namespace com::quentyl::behavior {

class SceneScript : public Script {
  RT_OBJECT(SceneScript)
 public:
  SceneScript() = default;
};

using SceneScriptPtr = std::shared_ptr<SceneScript>;

}  // namespace com::quentyl::behavior
