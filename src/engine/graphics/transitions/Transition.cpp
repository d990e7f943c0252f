/*
 * Holds the helpers the transitions share: tweens that call stop() at their end, screen-sized
 * shapes and bitmaps, scene capture and adding to and removing from the transition layer. The
 * screen size is read from Engine on each call, and show, captureScene and the screen size all
 * work through Engine's static state.
 */
#include "engine/graphics/transitions/Transition.h"

#include "engine/Engine.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/tween/Tweener.h"

namespace com::quentyl::graphics::transitions {

void Transition::tweenFields(rt::Object& target, std::initializer_list<std::pair<std::string_view, double>> ends) {
  // The weak pointer keeps the tween from owning the transition; shared_from_this needs this
  // transition to be held by a shared_ptr already.
  std::weak_ptr<Transition> self = std::static_pointer_cast<Transition>(shared_from_this());
  auto finished = [self] {
    if (auto t = self.lock()) t->stop();
  };
  auto tween = platform::Tweener::shared().tween(target, duration);
  // Every named field gets the same duration and easing in one tween.
  for (auto& [field, end] : ends) tween.to(field, end);
  platform::TweenId id = tween.ease(platform::Ease::Linear).onComplete(finished).start();
  // A tween of no duration is over at once and calls nothing back.
  if (!id) finished();
}

std::shared_ptr<platform::Shape> Transition::fullScreenRect(int32_t color) {
  auto rect = std::make_shared<platform::Shape>();
  fillScreen(rect->graphics(), color);
  return rect;
}

void Transition::fillScreen(platform::Graphics& g, int32_t color) {
  // The mask keeps the red, green and blue bytes, so 0xFF336699 fills 0x336699 at alpha 1.
  g.beginFill(static_cast<uint32_t>(color) & 0xFFFFFF, 1);
  g.drawRect(0, 0, screenW(), screenH());
  g.endFill();
}

std::shared_ptr<platform::BitmapData> Transition::screenBitmap() {
  // Truncates: a width of 640.5 gives a 640-pixel bitmap.
  return std::make_shared<platform::BitmapData>(rt::truncToInt(screenW()), rt::truncToInt(screenH()));
}

void Transition::captureScene(platform::BitmapData& into) {
  // Without an engine the bitmap keeps what it holds.
  if (!Engine::engine) return;
  if (Engine::engine->colorLayer) into.draw(*Engine::engine->colorLayer);
  if (Engine::engine->master) into.draw(*Engine::engine->master);
}

double Transition::screenW() { return Engine::screenWidth * Engine::SCALE; }
double Transition::screenH() { return Engine::screenHeight * Engine::SCALE; }

void Transition::show(const std::shared_ptr<rt::Object>& shape) {
  // Objects that are not display objects are ignored, as is any shape while the engine or its
  // transition layer is missing.
  auto object = std::dynamic_pointer_cast<platform::DisplayObject>(shape);
  if (Engine::engine && Engine::engine->transitionLayer && object) Engine::engine->transitionLayer->addChild(object);
}

void Transition::hide(const std::shared_ptr<rt::Object>& shape) {
  auto object = std::dynamic_pointer_cast<platform::DisplayObject>(shape);
  // Removes the object from whatever parent holds it, and does nothing if it has none.
  if (object && object->parent()) object->parentPtr()->removeChild(object);
}

RT_REFLECT(Transition, "com.quentyl.graphics.transitions.Transition", rt::Object) {
  // The factory's duration of 0 makes a reflected plain Transition complete at once.
  c.factory([] { return std::static_pointer_cast<rt::Object>(std::make_shared<Transition>(0.0)); })
      .field("duration", &Transition::duration)
      .field("direction", &Transition::direction)
      .field("active", &Transition::active)
      .field("complete", &Transition::complete)
      .staticField("IN", &Transition::IN)
      .staticField("OUT", &Transition::OUT)
      .staticField("THROUGH", &Transition::THROUGH)
      .method("start", &Transition::start)
      .method("reset", &Transition::reset)
      .method("stop", &Transition::stop)
      .method("deactivate", &Transition::deactivate)
      .method("cleanup", &Transition::cleanup)
      .method("isActive", &Transition::isActive)
      .method("isComplete", &Transition::isComplete)
      .method("update", &Transition::update)
      .method("draw", &Transition::draw)
      .method("getDuration", &Transition::getDuration);
}

}  // namespace com::quentyl::graphics::transitions
