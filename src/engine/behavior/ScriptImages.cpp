// Script statics: images attached to an actor, the HUD or a scene layer, ordered among
// their parent's children, placed, and tweened. Positions are scene pixels on the way
// in (times Engine.SCALE) and out; origins are the bitmap's own pixels.

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/behavior/Script.h"
#include "engine/graphics/BitmapWrapper.h"
#include "engine/models/Actor.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "platform/tween/EasingValue.h"
#include "platform/tween/Tweener.h"

namespace com::quentyl::behavior {

namespace {

// Builds one tween over duration that drives every listed field of the image together. An easing
// that easingOf cannot read falls back to Linear, and a null image is ignored.
void tweenImage(const Script::ImagePtr& img, std::initializer_list<std::pair<const char*, double>> ends,
                double duration, const rt::Value& easing) {
  if (!img) return;
  auto tween = platform::Tweener::shared().tween(*img, duration);
  for (auto& [field, end] : ends) tween.to(field, end);
  tween.ease(platform::easingOf(easing).value_or(platform::Ease::Linear)).start();
}

void place(const Script::ImagePtr& img, double x, double y) {
  img->set_imgX(x);
  img->set_imgY(y);
  // Smoothing is reset from the antialias setting every time an image is placed.
  img->set_smoothing(GameConfig::antialias());
}

}  // namespace

// For example, with SCALE 2, a 32-wide actor and x 5, the image's x is truncToInt(10) - 32*2/2 =
// -22, left of the actor's centre.
void Script::attachImageToActor(const ImagePtr& img, const ActorPtr& actor, int32_t x, int32_t y, int32_t pos) {
  if (!img || !actor) return;
  // A pos of 2 puts the image at index 0, behind the actor's other children. Any other value adds
  // it on top.
  if (pos == 2)
    actor->addChildAt(img, 0);
  else
    actor->addChild(img);
  // The actor's display origin is its centre.
  place(img, rt::truncToInt(x * Engine::SCALE) - actor->getWidth() * Engine::SCALE / 2,
        rt::truncToInt(y * Engine::SCALE) - actor->getHeight() * Engine::SCALE / 2);
  // The list is a field scripts may have written by name.
  if (!actor->attachedImages) actor->attachedImages = std::make_shared<rt::List>();
  // The image is recorded here so that removeImage can take it out of this list again.
  actor->attachedImages->push(rt::Value(img));
}

void Script::attachImageToHUD(const ImagePtr& img, int32_t x, int32_t y) {
  if (!img || !engine || !engine->hudLayer) return;
  engine->hudLayer->addChild(img);
  // HUD and layer positions are scaled and truncated with no centring. For example, x 3 with SCALE
  // 1.5 gives 4.5, which becomes 4.
  place(img, rt::truncToInt(x * Engine::SCALE), rt::truncToInt(y * Engine::SCALE));
}

void Script::attachImageToLayer(const ImagePtr& img, int32_t refType, const std::string& ref, int32_t x, int32_t y,
                                int32_t pos) {
  auto layer = img && engine ? engine->getLayer(refType, ref) : nullptr;
  if (!layer) return;
  if (pos == 2)
    layer->addChildAt(img, 0);
  else
    layer->addChild(img);
  place(img, rt::truncToInt(x * Engine::SCALE), rt::truncToInt(y * Engine::SCALE));
}

void Script::removeImage(const ImagePtr& img) {
  // An image without a parent is attached nowhere, so there is nothing to remove.
  if (!img || !img->parent()) return;
  // Only images whose parent is an Actor are listed in attachedImages. HUD and layer images just
  // leave their parent.
  if (auto actor = dynamic_cast<models::Actor*>(img->parent()); actor && actor->attachedImages)
    actor->attachedImages->remove(rt::Value(img));
  img->parent()->removeChild(img);
}

void Script::setOrderForImage(const ImagePtr& img, int32_t order) {
  auto* parent = img ? img->parent() : nullptr;
  // Orders outside 0..numChildren-1 are ignored. So bringImageBack at index 0 (asking for -1) and
  // bringImageForward at the top (asking for numChildren) do nothing.
  if (!parent || order < 0 || order >= parent->numChildren()) return;
  parent->setChildIndex(img, order);
}

int32_t Script::getOrderForImage(const ImagePtr& img) {
  auto* parent = img ? img->parent() : nullptr;
  // -1 stands for a null image or an image with no parent.
  return parent ? parent->getChildIndex(img) : -1;
}

void Script::bringImageBack(const ImagePtr& img) { setOrderForImage(img, getOrderForImage(img) - 1); }

void Script::bringImageForward(const ImagePtr& img) { setOrderForImage(img, getOrderForImage(img) + 1); }

void Script::bringImageToBack(const ImagePtr& img) { setOrderForImage(img, 0); }

void Script::bringImagetoFront(const ImagePtr& img) {
  // The top index is numChildren - 1, so the image ends up above all its siblings.
  if (img && img->parent()) setOrderForImage(img, img->parent()->numChildren() - 1);
}

void Script::setXForImage(const ImagePtr& img, double x) {
  // The position is scaled by SCALE but, unlike the attach calls, not truncated.
  if (img) img->set_imgX(x * Engine::SCALE);
}

void Script::setYForImage(const ImagePtr& img, double y) {
  if (img) img->set_imgY(y * Engine::SCALE);
}

void Script::setOriginForImage(const ImagePtr& img, double x, double y) {
  if (img) img->setOrigin(x, y);
}

void Script::fadeImageTo(const ImagePtr& img, double alpha, double duration, const rt::Value& easing) {
  tweenImage(img, {{"alpha", alpha}}, duration, easing);
}

void Script::growImageTo(const ImagePtr& img, double scaleX, double scaleY, double duration, const rt::Value& easing) {
  tweenImage(img, {{"scaleX", scaleX}, {"scaleY", scaleY}}, duration, easing);
}

void Script::spinImageTo(const ImagePtr& img, double angle, double duration, const rt::Value& easing) {
  tweenImage(img, {{"rotation", angle}}, duration, easing);
}

void Script::spinImageBy(const ImagePtr& img, double angle, double duration, const rt::Value& easing) {
  // The end angle uses the rotation at the moment of the call. For example, a rotation of 30 plus
  // an angle of 45 tweens to 75.
  if (img) spinImageTo(img, img->rotation() + angle, duration, easing);
}

void Script::moveImageTo(const ImagePtr& img, double x, double y, double duration, const rt::Value& easing) {
  tweenImage(img, {{"imgX", x * Engine::SCALE}, {"imgY", y * Engine::SCALE}}, duration, easing);
}

void Script::moveImageBy(const ImagePtr& img, double x, double y, double duration, const rt::Value& easing) {
  // The current position is unscaled before adding, because moveImageTo scales again. For example,
  // imgX 40 with SCALE 2 and x 5 gives 20 + 5 = 25, which is tweened to 50.
  if (img) moveImageTo(img, img->get_imgX() / Engine::SCALE + x, img->get_imgY() / Engine::SCALE + y, duration, easing);
}

// Filters of attached images are not applied.
void Script::setFilterForImage(const ImagePtr&, const rt::ListPtr&) {}

void Script::clearFiltersForImage(const ImagePtr& img) {
  if (img) img->clearFilters();
}

}  // namespace com::quentyl::behavior
