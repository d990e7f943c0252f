// Actor: the mouse over the actor. The hit test takes the pointer into the actor's
// world (through its layer's scroll, or the HUD's position for an anchored actor),
// turns it back by the actor's rotation about its pivot and tests it against the
// collision box scaled about the box's centre (left and top edges inclusive, right
// and bottom exclusive). The state machine turns the hit test and the step's button
// flags into the mouse state code; a release in the step wins over a press.

#include <cmath>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/models/Actor.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "engine/utils/Mathematics.h"

namespace com::quentyl::models {

bool Actor::isMouseOver() {
  if (!engine) return false;
  double x, y;
  if (isHUD) {
    if (!engine->hudLayer) return false;
    x = (Input::mouseX - engine->hudLayer->x()) / Engine::SCALE;
    y = (Input::mouseY - engine->hudLayer->y()) / Engine::SCALE;
  } else {
    // An actor on no layer of the scene is under no pointer.
    auto layer = engine->layers ? engine->layers->get(layerID).as<scene::layers::RegularLayer>() : nullptr;
    if (!layer) return false;
    x = (Input::mouseX - layer->scrollFactorX * Engine::cameraX) / Engine::SCALE;
    y = (Input::mouseY - layer->scrollFactorY * Engine::cameraY) / Engine::SCALE;
  }

  const double hw = std::floor(cacheWidth * 0.5), hh = std::floor(cacheHeight * 0.5);
  const double sx = scaleX(), sy = scaleY();
  double left = colX - hw * (sx - 1);
  double top = colY - hh * (sy - 1);
  double right = left + cacheWidth + 2 * hw * (sx - 1);
  double bottom = top + cacheHeight + 2 * hh * (sy - 1);

  const double r = rotation();
  if (r != 0) {
    const double px = left + (currOrigin ? currOrigin->x : 0) * sx;
    const double py = top + (currOrigin ? currOrigin->y : 0) * sy;
    const double dx = x - px, dy = y - py;
    const double c = std::cos(r * utils::DEG_TO_RAD), s = std::sin(r * utils::DEG_TO_RAD);
    x = px + c * dx + s * dy;
    y = py - s * dx + c * dy;
  }

  if (isHUD && !engine->isHUDZoomable) {
    const double z = engine->zoomMultiplier;
    left /= z;
    top /= z;
    right /= z;
    bottom /= z;
  }
  return left <= x && x < right && top <= y && y < bottom;
}

bool Actor::isMouseHover() { return isMouseOver() && Input::mouseUp; }
bool Actor::isMouseDown() { return isMouseOver() && Input::mouseDown; }
bool Actor::isMousePressed() { return isMouseOver() && Input::mousePressed; }
bool Actor::isMouseReleased() { return isMouseOver() && Input::mouseReleased; }

void Actor::updateMouseState() {
  const bool over = isMouseOver();
  if (mouseState <= 0 && over) {
    mouseState = 1;
  } else if (mouseState >= 1 && over) {
    mouseState = 2;
    if (Input::mousePressed)
      mouseState = 3;
    else if (Input::mouseDown)
      mouseState = 4;
    if (Input::mouseReleased) mouseState = 5;
  } else if (mouseState >= 1) {
    mouseState = -1;
  } else if (mouseState == -1) {
    mouseState = 0;
  }
}

}  // namespace com::quentyl::models
