/*
 * Slides the new scene in while the old one slides out. start freezes the old picture from the
 * given objects into a bitmap and tweens two matrices: the old one from 0 to the offset set at
 * construction, the new one from one screen away back to 0. Each draw renders the live scene into
 * newBitmap and composites both bitmaps, at their matrices, into drawBitmap, which fills the shape
 * on the transition layer.
 */
#include "engine/graphics/transitions/SlideTransition.h"

#include "runtime/Trace.h"

namespace com::quentyl::graphics::transitions {

SlideTransition::SlideTransition(platform::DisplayObjectPtr sceneSpr_, platform::DisplayObjectPtr sceneCol_,
                                 double duration_, const std::string& direction_)
    : Transition(duration_), sceneSpr(std::move(sceneSpr_)), sceneCol(std::move(sceneCol_)) {
  const double w = screenW(), h = screenH();
  // Sets where the new scene starts and where the old one ends; both are one screen away, on
  // opposite sides.
  auto offsets = [&](double newX, double newY, double oldX, double oldY) {
    newSceneMatrix->tx = newX;
    newSceneMatrix->ty = newY;
    tx = oldX;
    ty = oldY;
  };
  if (direction_ == SLIDE_UP) {
    // With h = 600, "up" starts the new scene at ty = -600 and sends the old one to ty = 600.
    offsets(0, -h, 0, h);
  } else if (direction_ == SLIDE_DOWN) {
    offsets(0, h, 0, -h);
  } else if (direction_ == SLIDE_LEFT) {
    offsets(-w, 0, w, 0);
  } else if (direction_ == SLIDE_RIGHT) {
    offsets(w, 0, -w, 0);
  } else {
    RT_TRACE("Invalid slide direction: " + direction_);
    // Marks an unknown direction complete at once; the matrices stay at 0.
    complete = true;
  }
}

void SlideTransition::start() {
  active = true;
  oldBitmap = screenBitmap();
  // The background colour first, then the scene, so the layers cover it.
  if (sceneCol) oldBitmap->draw(*sceneCol);
  if (sceneSpr) oldBitmap->draw(*sceneSpr);
  newBitmap = screenBitmap();
  drawBitmap = screenBitmap();
  rect = std::make_shared<platform::Shape>();
  auto& g = rect->graphics();
  // Until the first draw the shape shows the frozen old picture over the whole screen.
  g.beginBitmapFill(oldBitmap);
  g.drawRect(0, 0, screenW(), screenH());
  g.endFill();
  show(rect);
  // Both tweens share the duration and linear easing, so the scenes move together; each tween's
  // end calls stop(), which only sets complete.
  tweenFields(*oldSceneMatrix, {{"tx", tx}, {"ty", ty}});
  tweenFields(*newSceneMatrix, {{"tx", 0}, {"ty", 0}});
}

void SlideTransition::draw(const rt::Value&) {
  if (!rect) return;
  auto& g = rect->graphics();
  g.clear();
  if (sceneCol) newBitmap->draw(*sceneCol);
  if (sceneSpr) newBitmap->draw(*sceneSpr);
  drawBitmap->draw(newBitmap, newSceneMatrix.get());
  // The old scene is drawn last, so it lies over the new one where they meet.
  drawBitmap->draw(oldBitmap, oldSceneMatrix.get());
  g.beginBitmapFill(drawBitmap);
  g.drawRect(0, 0, screenW(), screenH());
  g.endFill();
}

void SlideTransition::cleanup() {
  // sceneSpr is released even when no shape was shown.
  sceneSpr = nullptr;
  if (!rect) return;
  hide(rect);
  rect = nullptr;
}

RT_REFLECT(SlideTransition, "com.quentyl.graphics.transitions.SlideTransition", Transition) {
  c.factory([] {
     return std::static_pointer_cast<rt::Object>(
         std::make_shared<SlideTransition>(nullptr, nullptr, 0.0, SlideTransition::SLIDE_UP));
   })
      .staticField("SLIDE_UP", &SlideTransition::SLIDE_UP)
      .staticField("SLIDE_DOWN", &SlideTransition::SLIDE_DOWN)
      .staticField("SLIDE_LEFT", &SlideTransition::SLIDE_LEFT)
      .staticField("SLIDE_RIGHT", &SlideTransition::SLIDE_RIGHT)
      .field("sceneSpr", &SlideTransition::sceneSpr)
      .field("sceneCol", &SlideTransition::sceneCol)
      .field("oldBitmap", &SlideTransition::oldBitmap)
      .field("newBitmap", &SlideTransition::newBitmap)
      .field("drawBitmap", &SlideTransition::drawBitmap)
      .field("oldSceneMatrix", &SlideTransition::oldSceneMatrix)
      .field("newSceneMatrix", &SlideTransition::newSceneMatrix)
      .field("tx", &SlideTransition::tx)
      .field("ty", &SlideTransition::ty)
      .field("rect", &SlideTransition::rect);
}

}  // namespace com::quentyl::graphics::transitions
