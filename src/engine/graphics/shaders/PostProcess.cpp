#include "engine/graphics/shaders/PostProcess.h"

namespace com::quentyl::graphics::shaders {

RT_REFLECT(PostProcess, "com.quentyl.graphics.shaders.PostProcess", platform::Sprite) {
  c.field("renderTo", &PostProcess::renderTo)
      .method("capture", &PostProcess::capture)
      .method("rebuild", &PostProcess::rebuild);
}

}  // namespace com::quentyl::graphics::shaders
