#pragma once
// The behaviours of one actor or of the scene, in the order they were added and by
// name (the latest of a name wins). Named messages go through it: saying reaches the
// one enabled behaviour of a name, shouting reaches every enabled behaviour in order;
// a missing behaviour or method is ignored silently, and a text error in a handler is
// swallowed. Attributes of another behaviour are read and written here by name.

#include <string>

#include "engine/behavior/Behavior.h"
#include "runtime/List.h"

namespace com::quentyl::behavior {

class BehaviorManager : public rt::Object {
  RT_OBJECT(BehaviorManager)
 public:
  BehaviorManager();

  // Drops both tables; saying and shouting then give null.
  virtual void destroy();
  virtual void add(const BehaviorPtr& b);
  virtual bool hasBehavior(const std::string& name);
  // Runs a deferred (or failed) init once, then enables.
  virtual void enableBehavior(const std::string& name);
  virtual void disableBehavior(const std::string& name);
  virtual bool isBehaviorEnabled(const std::string& name);
  virtual void initScripts();
  virtual rt::Value getAttribute(const std::string& behaviorName, const std::string& attributeName);
  // attributeName is the script field's own name; an unknown field raises "Invalid field:".
  virtual void setAttribute(const std::string& behaviorName, const std::string& attributeName, const rt::Value& value);
  // Shout: every enabled behaviour with a script; the last handler's result.
  virtual rt::Value call(const std::string& msg, const rt::ListPtr& args);
  // Say: the enabled behaviour of that name.
  virtual rt::Value call2(const std::string& behaviorName, const std::string& msg, const rt::ListPtr& args);

  BehaviorPtr get(const std::string& name) const;

  rt::ListPtr behaviors;
  rt::StringMapPtr cache;

 private:
  // Runs the handler; false when the script has no such member or it failed with text.
  static bool deliver(Behavior& b, const std::string& msg, const rt::ListPtr& args, rt::Value& result);
};

using BehaviorManagerPtr = std::shared_ptr<BehaviorManager>;

}  // namespace com::quentyl::behavior
