// The actor scripts that are the actor-script frame and at most one statement in init:
// every Empty, AlwaysSimulate and Transparent row of kit::ACTOR_SCRIPTS becomes a class
// "scripts.ActorEvents_<id>" of its own, registered at start. An actor of such a type
// thus gets a real actor script (holding the actor, answering messages by name with
// nothing) instead of the bare script the engine puts where a class is missing.

#include <deque>
#include <memory>

#include "engine/behavior/ActorScript.h"
#include "engine/models/Actor.h"
#include "game/kit/ActorScriptTable.h"
#include "runtime/ClassInfo.h"
#include "runtime/Reflect.h"

namespace scripts {

namespace {

using com::quentyl::behavior::ActorScript;
using com::quentyl::behavior::Script;
using kit::ActorScriptKind;

class PlaceholderActorScript final : public ActorScript {
 public:
  PlaceholderActorScript(const rt::ClassInfo& info, ActorScriptKind kind) : info_(&info), kind_(kind) {}

  const rt::ClassInfo& classInfo() const override { return *info_; }

  void init() override {
    if (!actor) return;
    if (kind_ == ActorScriptKind::AlwaysSimulate) actor->makeAlwaysSimulate();
    if (kind_ == ActorScriptKind::Transparent) actor->setAlpha(0);
  }

 private:
  const rt::ClassInfo* info_;
  ActorScriptKind kind_;
};

// The classes live for the whole run: the registry keeps pointers to them.
std::deque<rt::ClassInfo>& classes() {
  static std::deque<rt::ClassInfo> made;
  return made;
}

bool registerPlaceholders() {
  for (const auto& row : kit::ACTOR_SCRIPTS) {
    if (!kit::madeFromRow(row.kind)) continue;
    rt::ClassInfo& info = classes().emplace_back(kit::actorScriptClass(row.id), &ActorScript::staticClass());
    rt::ClassBuilder<PlaceholderActorScript> c(info);
    c.method("init", &PlaceholderActorScript::init).method("forwardMessage", &Script::forwardMessage);
    c.factory([&info, kind = row.kind] { return std::make_shared<PlaceholderActorScript>(info, kind); });
    rt::registry::add(info);
  }
  return true;
}

[[maybe_unused]] const bool registered = registerPlaceholders();

}  // namespace

}  // namespace scripts
