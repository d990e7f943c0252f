#include "engine/behavior/Behavior.h"

namespace com::quentyl::behavior {

Behavior::Behavior(rt::Value p, rt::Value e, int32_t id, std::string n, std::string cls, bool en, bool draw,
                   rt::StringMapPtr attrs, std::string t, bool event)
    : parent(std::move(p)), engine(std::move(e)), ID(id), name(std::move(n)), classname(std::move(cls)), enabled(en),
      drawable(draw), attributes(attrs ? std::move(attrs) : rt::makeStringMap()), type(std::move(t)), isEvent(event) {
  classRef = classname.empty() ? nullptr : rt::registry::find(classname);
}

RT_REFLECT(Behavior, "com.quentyl.behavior.Behavior", rt::Object) {
  c.field("ID", &Behavior::ID)
      .field("name", &Behavior::name)
      .field("classname", &Behavior::classname)
      .field("enabled", &Behavior::enabled)
      .field("drawable", &Behavior::drawable)
      .field("attributes", &Behavior::attributes)
      .field("type", &Behavior::type)
      .field("isEvent", &Behavior::isEvent);
}

}  // namespace com::quentyl::behavior
