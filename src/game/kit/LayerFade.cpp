/*
 * Finds the layer through Script::layerToChange and, when one is returned, starts a linear tween
 * of its alpha over the given seconds; otherwise it returns without starting anything.
 */
#include "game/kit/LayerFade.h"

#include "engine/behavior/Script.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "platform/tween/Tweener.h"

namespace scripts::kit {

void fadeLayerTo(const std::string& layerName, double alpha, double seconds) {
  auto layer = com::quentyl::behavior::Script::layerToChange(1, layerName);
  if (!layer) return;
  platform::Tweener::shared().tween(*layer, seconds).to("alpha", alpha).ease(platform::Ease::Linear).start();
}

}  // namespace scripts::kit
