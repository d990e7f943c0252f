/*
 * Holds a set of behaviours as a list in the order they were added and a name cache, and routes
 * script messages and attribute access through them. deliver is the shared path for saying and
 * shouting: it tries a reflected method first, then a field that holds a function, and forwards
 * the message when both are missing or fail with a text error. Once destroy has nulled both
 * tables, every operation returns early or finds nothing.
 */
#include "engine/behavior/BehaviorManager.h"

#include "engine/behavior/Script.h"
#include "runtime/Error.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"

namespace com::quentyl::behavior {

BehaviorManager::BehaviorManager() : behaviors(std::make_shared<rt::List>()), cache(rt::makeStringMap()) {}

void BehaviorManager::destroy() {
  behaviors = nullptr;
  cache = nullptr;
}

void BehaviorManager::add(const BehaviorPtr& b) {
  // A second behaviour with the same name replaces the first in the cache, but both stay in the
  // list, so shouting reaches both.
  if (!b || !cache || !behaviors) return;
  cache->set(b->name, rt::Value(b));
  behaviors->push(rt::Value(b));
}

BehaviorPtr BehaviorManager::get(const std::string& name) const {
  return cache ? cache->get(name).as<Behavior>() : nullptr;
}

bool BehaviorManager::hasBehavior(const std::string& name) { return get(name) != nullptr; }

bool BehaviorManager::isBehaviorEnabled(const std::string& name) {
  auto b = get(name);
  return b && b->enabled;
}

void BehaviorManager::disableBehavior(const std::string& name) {
  if (auto b = get(name)) b->enabled = false;
}

void BehaviorManager::enableBehavior(const std::string& name) {
  auto b = get(name);
  if (!b) return;
  // scriptInit guards against running init twice; a failed init is retried at each enable.
  if (b->script && !b->script->scriptInit) {
    try {
      b->script->init();
      b->script->scriptInit = true;
    } catch (const rt::Error& e) {
      if (!e.isText()) throw;
      RT_TRACE("Error in when created for behavior: " + b->name);
      RT_TRACE(e.value());
    }
  }
  b->enabled = true;
}

void BehaviorManager::initScripts() {
  if (!behaviors) return;
  // The local pointer keeps the list alive and the count is taken once, so behaviours added during
  // the loop are not initialised.
  auto list = behaviors;
  int32_t count = list->length();
  for (int32_t i = 0; i < count; ++i)
    if (auto b = list->get(i).as<Behavior>()) b->initScript(!b->enabled);
}

rt::Value BehaviorManager::getAttribute(const std::string& behaviorName, const std::string& attributeName) {
  auto b = get(behaviorName);
  if (!b || !b->script) {
    RT_TRACE("Warning: Behavior does not exist - " + behaviorName);
    return {};
  }
  // getAttribute translates the name through the script's map; setAttribute does not.
  return b->script->getField(b->script->toInternalName(attributeName));
}

void BehaviorManager::setAttribute(const std::string& behaviorName, const std::string& attributeName,
                                   const rt::Value& value) {
  auto b = get(behaviorName);
  if (!b || !b->script) {
    RT_TRACE("Warning: Behavior does not exist - " + behaviorName);
    return;
  }
  b->script->setField(attributeName, value);
}

bool BehaviorManager::deliver(Behavior& b, const std::string& msg, const rt::ListPtr& args, rt::Value& result) {
  Script& script = *b.script;
  // The arguments are a view over the list's items, so args must stay unchanged for the whole
  // call.
  rt::Args argv = args ? rt::Args(args->items.data(), args->items.size()) : rt::Args();
  try {
    if (const rt::MethodInfo* m = script.classInfo().method(msg)) {
      result = m->invoke(script, argv);
      return true;
    }
    if (auto f = script.getField(msg).function()) {
      result = f->call(argv);
      return true;
    }
  } catch (const rt::Error& e) {
    // A text error falls through to forwardMessage and false, like a missing handler.
    if (!e.isText()) throw;
  }
  script.forwardMessage(msg);
  return false;
}

rt::Value BehaviorManager::call2(const std::string& behaviorName, const std::string& msg, const rt::ListPtr& args) {
  auto b = get(behaviorName);
  if (!b || !b->enabled || !b->script) return {};
  rt::Value result;
  return deliver(*b, msg, args, result) ? result : rt::Value();
}

rt::Value BehaviorManager::call(const std::string& msg, const rt::ListPtr& args) {
  if (!cache || !behaviors) return {};
  auto list = behaviors;
  int32_t count = list->length();
  rt::Value last;
  for (int32_t i = 0; i < count; ++i) {
    auto b = list->get(i).as<Behavior>();
    if (!b || !b->enabled || !b->script) continue;
    rt::Value result;
    // Behaviours that lack the handler or fail leave the earlier result in place; null when none
    // answered.
    if (deliver(*b, msg, args, result)) last = result;
  }
  return last;
}

RT_REFLECT(BehaviorManager, "com.quentyl.behavior.BehaviorManager", rt::Object) {
  c.field("behaviors", &BehaviorManager::behaviors)
      .field("cache", &BehaviorManager::cache)
      .method("destroy", &BehaviorManager::destroy)
      .method("add", &BehaviorManager::add)
      .method("hasBehavior", &BehaviorManager::hasBehavior)
      .method("enableBehavior", &BehaviorManager::enableBehavior)
      .method("disableBehavior", &BehaviorManager::disableBehavior)
      .method("isBehaviorEnabled", &BehaviorManager::isBehaviorEnabled)
      .method("initScripts", &BehaviorManager::initScripts)
      .method("getAttribute", &BehaviorManager::getAttribute)
      .method("setAttribute", &BehaviorManager::setAttribute)
      .method("call", &BehaviorManager::call)
      .method("call2", &BehaviorManager::call2);
}

}  // namespace com::quentyl::behavior
