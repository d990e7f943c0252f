// Script: listeners for changes of the script's own attributes, and tweening an
// attribute. Generated classes call propertyChanged after each assignment to an
// attribute; until the first registration that costs one flag test.

#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "platform/tween/EasingValue.h"
#include "platform/tween/Tweener.h"
#include "runtime/Error.h"
#include "runtime/TableEntries.h"
#include "runtime/Trace.h"

namespace com::quentyl::behavior {

void Script::addPropertyChangeListener(const std::string& name, const rt::Value& secondName,
                                       const rt::FunctionPtr& func) {
  if (!propertyChangeListeners) propertyChangeListeners = rt::makeStringMap();
  auto first = rt::listUnder(propertyChangeListeners, name);
  rt::ListPtr second;
  if (!secondName.isNull()) second = rt::listUnder(propertyChangeListeners, secondName.toString());
  first->push(rt::Value(func));
  if (second) {
    second->push(rt::Value(func));
    if (!equalityPairs) equalityPairs = rt::makeObjectMap();
    equalityPairs->set(rt::Value(func), rt::Value(rt::makeList(rt::Value(first), rt::Value(second))));
  }
  if (auto* own = ownActorOf(*this)) {
    own->registerListener(first, func);
    if (second) own->registerListener(second, func);
  }
  checkProperties = true;
}

void Script::propertyChanged(const std::string& name, const rt::Value& value) {
  if (!checkProperties || !propertyChangeListeners) return;
  auto list = propertyChangeListeners->get(name).list();
  if (!list) return;
  rt::Value args[] = {value, rt::Value(list)};
  for (int32_t r = 0; r < list->length(); ++r) {
    rt::Value f = list->get(r);
    try {
      if (auto fn = f.function()) fn->call(rt::Args(args, 2));
      if (list->contains(f)) continue;
      // The function removed itself: the next one now stands at this index, and a
      // function of two names leaves its other list as well.
      --r;
      if (!equalityPairs) continue;
      if (auto pair = equalityPairs->get(f).list()) {
        for (auto& v : pair->items) {
          auto other = v.list();
          if (other && other != list) other->remove(f);
        }
        equalityPairs->remove(f);
      }
    } catch (const rt::Error& e) {
      if (!e.isText()) throw;
      RT_TRACE(e.value());
    }
  }
}

void Script::tweenNumber(const std::string& name, double target, const rt::Value& duration, const rt::Value& easing) {
  const std::string field = toInternalName(name);
  const double from = getField(field).toFloat();
  const double seconds = duration.isNull() ? 1.0 : duration.toFloat();
  auto self = weak_from_this();
  platform::Tweener::shared()
      .tween(*this, seconds)
      .to(field, from, target,
          [self, field](double v) {
            auto script = std::static_pointer_cast<Script>(self.lock());
            if (!script) return;
            script->setField(field, rt::Value(v));
            script->propertyChanged(field, rt::Value(v));
          })
      .ease(platform::easingOf(easing).value_or(platform::Ease::Linear))
      .start();
}

}  // namespace com::quentyl::behavior
