/*
 * Switches on the loading scenes' shared text and registers a listener that draws it each frame
 * while it stays switched on.
 */
#include "game/scenes/LoadingScene.h"

#include <memory>

#include "game/kit/Behaviours.h"
#include "game/kit/LoadingRoad.h"

namespace scripts {

void LoadingScene::showLoadingText() {
  kit::assign(*this, "_ShowLoadingText", _ShowLoadingText, true);
  kit::assign(*this, "_LoadingText", _LoadingText, std::string("Loading..."));
}

void LoadingScene::drawLoadingTextEveryFrame() {
  // The listener keeps only a weak pointer, so it does not hold the scene alive between frames;
  // once the scene is gone, nothing is drawn.
  std::weak_ptr<LoadingScene> weak = std::static_pointer_cast<LoadingScene>(shared_from_this());
  kit::drawWhileEnabled(*this, [weak](com::quentyl::graphics::G& g) {
    auto self = weak.lock();
    if (self && self->_ShowLoadingText) kit::drawLoadingText(g, self->_LoadingText);
  });
}

}  // namespace scripts
