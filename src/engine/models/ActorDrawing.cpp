// Actor: showing and hiding its images, drawing its current frame elsewhere through
// the drawing interface, the blend mode of its animations' tiles, its opacity, and
// the images scripts attached to it.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/models/Actor.h"
#include "engine/models/ActorSheets.h"
#include "engine/utils/Mathematics.h"

namespace com::quentyl::models {

using detail::eachSheet;
using graphics::SheetAnimation;

namespace {

// Sets the visibility of the current animation and of every display object in the animation map.
// The current animation may also sit in the map; it is then set twice, to the same value.
void setAllVisible(const rt::StringMapPtr& animations, const graphics::AbstractAnimationPtr& current, bool visible) {
  if (current) current->setVisible(visible);
  if (animations)
    for (auto& [name, value] : *animations)
      if (auto a = value.as<platform::DisplayObject>()) a->setVisible(visible);
}

}  // namespace

void Actor::enableActorDrawing() {
  // The flag is stored before the images are shown, so the flag and the images agree once the call
  // returns.
  drawActor = true;
  setAllVisible(animationMap, currAnimation, true);
}

void Actor::disableActorDrawing() {
  drawActor = false;
  setAllVisible(animationMap, currAnimation, false);
}

void Actor::drawImage(const std::shared_ptr<graphics::G>& g) {
  // Draws nothing without a current animation or a drawing target.
  if (!currAnimation || !g) return;
  double x = g->x, y = g->y;
  // When the target asks for actor drawing, the camera offset is added to the target's position.
  if (g->drawActor) {
    x += Engine::cameraX;
    y += Engine::cameraY;
  }
  // For a positive angle, a matrix is rebuilt around the centre of the cached frame size, and the
  // gap between its translation and the actor's own transform matrix moves the drawing point.
  if (realAngle > 0) {
    drawMatrix->identity();
    transformPoint->setTo(-cacheWidth * Engine::SCALE * 0.5, -cacheHeight * Engine::SCALE * 0.5);
    drawMatrix->translate(-transformPoint->x * Engine::SCALE, -transformPoint->y * Engine::SCALE);
    drawMatrix->scale(realScaleX, realScaleY);
    drawMatrix->rotate(realAngle * utils::DEG_TO_RAD);
    drawMatrix->translate(colX * Engine::SCALE, colY * Engine::SCALE);
    x += transformMatrix->tx - drawMatrix->tx;
    y += transformMatrix->ty - drawMatrix->ty;
  }
  // The angle is passed in radians and the opacity comes from the drawing target.
  currAnimation->draw(g, x, y, realAngle * utils::DEG_TO_RAD, g->alpha);
}

void Actor::setBlendMode(platform::BlendMode mode) {
  // The mode's text name is written into every sheet animation, and updateBitmap applies it.
  std::string text = platform::blendModeText(mode);
  eachSheet(animationMap, [&](const std::string&, SheetAnimation& a) {
    a.blendName = text;
    a.updateBitmap();
  });
}

void Actor::resetBlendMode() {
  eachSheet(animationMap, [](const std::string&, SheetAnimation& a) {
    // Restores the "NORMAL" blend name on every sheet animation.
    a.blendName = "NORMAL";
    a.updateBitmap();
  });
}

void Actor::setAlpha(double v) {
  // realAlpha keeps the value as given, while the display object gets it clamped to [0, 1]. For
  // example, 1.5 is stored but shown at 1.
  realAlpha = v;
  platform::DisplayObject::setAlpha(std::clamp(v, 0.0, 1.0));
}

void Actor::removeAttachedImages() {
  // Only images whose parent is still this actor are removed. The list is then replaced by a fresh
  // empty one.
  if (attachedImages)
    for (auto& value : attachedImages->items)
      if (auto image = value.as<platform::DisplayObject>(); image && image->parent() == this) removeChild(image);
  attachedImages = std::make_shared<rt::List>();
}

}  // namespace com::quentyl::models
