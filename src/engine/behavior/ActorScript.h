#pragma once
// The base of scripts attached to an actor: the actor, and messages and attribute
// access that go through the actor's own behaviours.

#include "engine/behavior/Script.h"

namespace com::quentyl::behavior {

class ActorScript : public Script {
  RT_OBJECT(ActorScript)
 public:
  ActorScript() = default;
  explicit ActorScript(std::shared_ptr<models::Actor> actor_) : actor(std::move(actor_)) {}

  void disableThisBehavior() override;
  virtual rt::Value getValue(const std::string& behaviorName, const std::string& attributeName);
  virtual void setValue(const std::string& behaviorName, const std::string& attributeName, const rt::Value& value);
  virtual rt::Value shout(const std::string& msg, const rt::ListPtr& args);

  std::shared_ptr<models::Actor> actor;
};

using ActorScriptPtr = std::shared_ptr<ActorScript>;

// The actor a script belongs to: null for a scene script or an actor script without one.
inline models::Actor* ownActorOf(Script& script) {
  auto* own = dynamic_cast<ActorScript*>(&script);
  return own ? own->actor.get() : nullptr;
}

}  // namespace com::quentyl::behavior
