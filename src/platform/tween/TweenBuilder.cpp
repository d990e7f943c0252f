/*
 * Collects a TweenSpec through chained setters and hands it to the owning Tweener in start().
 * Nothing reaches the Tweener before that call.
 */
#include "platform/tween/TweenBuilder.h"

#include "platform/tween/Tweener.h"
#include "runtime/Error.h"

namespace platform {

TweenBuilder::TweenBuilder(Tweener& owner, rt::Object* object, const void* key, double seconds) : owner_(owner) {
  spec_.object = object;
  spec_.key = key;
  spec_.duration = seconds;
}

TweenBuilder& TweenBuilder::to(std::string_view field, double end) {
  // Only a builder made from an rt::Object has an object, so a field property on a setter-only
  // target fails here instead of at start.
  if (!spec_.object) rt::throwText("tween of " + std::string(field) + ": the target has no fields");
  // The start value 0 is a placeholder: Tweener::readStartValues reads the field when the tween
  // starts.
  spec_.props.push_back(TweenProperty{std::string(field), 0, end, {}, true});
  return *this;
}

TweenBuilder& TweenBuilder::to(std::string_view name, double from, double end, TweenSetter set) {
  spec_.props.push_back(TweenProperty{std::string(name), from, end, std::move(set), true});
  return *this;
}

TweenBuilder& TweenBuilder::ease(Ease e) {
  spec_.ease = easeFunction(e);
  return *this;
}

TweenBuilder& TweenBuilder::ease(EaseFunction f) {
  spec_.ease = f ? f : easeFunction(kDefaultEase);
  return *this;
}

TweenBuilder& TweenBuilder::overwrite(bool on) {
  spec_.overwrite = on;
  return *this;
}

TweenBuilder& TweenBuilder::onUpdate(TweenCallback f) {
  spec_.onUpdate = std::move(f);
  return *this;
}

TweenBuilder& TweenBuilder::onComplete(TweenCallback f) {
  spec_.onComplete = std::move(f);
  return *this;
}

TweenBuilder& TweenBuilder::onStop(TweenStopCallback f) {
  spec_.onStop = std::move(f);
  return *this;
}

TweenId TweenBuilder::start() {
  // The first call moved spec_ out, so a repeat returns an empty id instead of starting it again.
  if (started_) return {};
  started_ = true;
  return owner_.start(std::move(spec_));
}

}  // namespace platform
