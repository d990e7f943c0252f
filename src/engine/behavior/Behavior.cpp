/*
 * Creates and configures the script of a live behaviour. The constructor finds the script class
 * only when an engine is given; initScript creates the script, links it back to the behaviour,
 * writes the attributes and then runs init unless it is deferred. initAttributes converts each
 * attribute with getRealValue and sets the script field under its translated name, turning actor,
 * region and group ids into engine objects and copying lists and maps. Text errors are logged and
 * skipped, and any other error propagates.
 */
#include "engine/behavior/Behavior.h"

#include "engine/Engine.h"
#include "engine/behavior/ActorScript.h"
#include "engine/behavior/Attribute.h"
#include "engine/behavior/SceneScript.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "engine/models/actor/Group.h"
#include "runtime/Error.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace com::quentyl::behavior {

Behavior::Behavior(rt::Value p, rt::Value e, int32_t id, std::string n, std::string cls_, bool en, bool draw,
                   rt::StringMapPtr attrs, std::string t, bool event)
    : parent(std::move(p)),
      engine(std::move(e)),
      enabled(en),
      drawable(draw),
      isEvent(event),
      ID(id),
      name(std::move(n)),
      type(std::move(t)),
      classname(std::move(cls_)),
      attributes(attrs ? std::move(attrs) : rt::makeStringMap()) {
  // Without an engine, cls stays null and initScript falls back to an empty SceneScript.
  if (!engine.isNull()) cls = rt::registry::find(classname);
}

void Behavior::initScript(bool defer) {
  std::shared_ptr<Script> created = cls ? std::dynamic_pointer_cast<Script>(cls->create()) : nullptr;
  if (!created) {
    RT_TRACE("Could not init Behavior: " + name + " with " + classname);
    // The fallback gives later calls a script to talk to, but its attributes are not written and
    // its init does not run.
    script = std::make_shared<SceneScript>();
    return;
  }
  script = created;
  // The actor is set before initAttributes, which skips a field named "actor" so this value stays.
  if (type == "actor")
    if (auto actorScript = std::dynamic_pointer_cast<ActorScript>(script))
      actorScript->actor = parent.as<models::Actor>();
  // shared_from_this requires the Behavior to be owned by a shared_ptr.
  script->wrapper = std::static_pointer_cast<Behavior>(shared_from_this());
  initAttributes();
  // A deferred init is run later by BehaviorManager::enableBehavior.
  if (defer) return;
  try {
    script->init();
    script->scriptInit = true;
  } catch (const rt::Error& e) {
    // After a text error scriptInit stays false, so enableBehavior tries init again.
    if (!e.isText()) throw;
    RT_TRACE("Error in when created for behavior: " + name);
    RT_TRACE(e.value());
  }
}

namespace {

// The id an actor, region, group or joint attribute names (0 when it holds no number).
int32_t idOf(const rt::Value& real) {
  return rt::parseIntPrefix(real.isNull() ? std::string("null") : real.toString());
}

bool namesItsOwner(const Attribute& a) { return a.value.isString() && a.value.str() == "thisactor"; }

rt::Value copied(const rt::Value& real, bool asList) {
  if (asList) {
    auto out = std::make_shared<rt::List>();
    // A new container with copied entries, so a script that adds to or removes from its field
    // leaves the attribute's cached value unchanged.
    if (auto l = real.list()) out->items = l->items;
    return rt::Value(out);
  }
  auto out = rt::makeStringMap();
  if (auto m = real.stringMap())
    for (auto& [k, v] : *m) out->set(k, v);
  return rt::Value(out);
}

}  // namespace

void Behavior::initAttributes() {
  if (!attributes || !script) return;
  bool actorScript = std::dynamic_pointer_cast<ActorScript>(script) != nullptr;
  // What an actor attribute whose value is "thisactor" stands for.
  rt::Value owningActor = type == "actor" && parent.as<models::Actor>() ? parent : rt::Value();
  for (auto& [key, value] : *attributes) {
    auto attribute = value.as<Attribute>();
    // Hidden attributes never reach the script.
    if (!attribute || attribute->hidden) continue;
    if (attribute->type == "actor" && attribute->fieldName == "actor" && actorScript) continue;
    try {
      // The attribute's field name is translated through the script's name map before setField.
      std::string field = script->toInternalName(attribute->fieldName);
      const std::string& t = attribute->type;
      Engine* engineNow = Engine::engine.get();
      if (t == "actor" && namesItsOwner(*attribute)) {
        // The actor that owns the behaviour; a scene behaviour has none.
        attribute->parent = owningActor;
        script->setField(field, attribute->getRealValue());
        continue;
      }
      rt::Value real = attribute->getRealValue();
      if (t == "actor" || t == "region" || t == "actorgroup" || t == "joint") {
        int32_t id = idOf(real);
        if (t == "joint") continue;
        rt::Value target;
        // With no running engine the field is set to null.
        if (engineNow) {
          if (t == "actor")
            target = rt::Value(engineNow->getActor(id));
          else if (t == "region")
            target = rt::Value(engineNow->getRegion(id));
          else
            target = rt::Value(engineNow->getGroup(id));
        }
        script->setField(field, target);
      } else if (t == "list" || t == "map") {
        script->setField(field, copied(real, t == "list"));
      } else {
        script->setField(field, real);
      }
    } catch (const rt::Error& e) {
      // One failing attribute is logged and the loop goes on with the next.
      if (!e.isText()) throw;
      RT_TRACE("Could not init attribute: " + attribute->fieldName + " - " + e.value().toString());
    }
  }
}

RT_REFLECT(Behavior, "com.quentyl.behavior.Behavior", rt::Object) {
  c.field("parent", &Behavior::parent)
      .field("engine", &Behavior::engine)
      .field("enabled", &Behavior::enabled)
      .field("drawable", &Behavior::drawable)
      .field("isEvent", &Behavior::isEvent)
      .field("ID", &Behavior::ID)
      .field("name", &Behavior::name)
      .field("type", &Behavior::type)
      .field("classname", &Behavior::classname)
      .field("script", &Behavior::script)
      .field("attributes", &Behavior::attributes)
      .method("initScript", &Behavior::initScript)
      .method("initAttributes", &Behavior::initAttributes);
}

}  // namespace com::quentyl::behavior
