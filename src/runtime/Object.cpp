/*
 * Gives the root Object its reflection entry and sends every by-name field read, write and method
 * call through the ClassInfo of the object's dynamic class. RT_OBJECT overrides classInfo in each
 * subclass, so these lookups see that class's table.
 */
#include "runtime/Object.h"

#include "runtime/ClassInfo.h"
#include "runtime/Error.h"

namespace rt {

ClassInfo& Object::staticClass() {
  // The root entry has no parent; as a function-local static it is built on first use, before any
  // subclass names it as a parent.
  static ClassInfo info("Object", nullptr);
  return info;
}

const ClassInfo& Object::classInfo() const { return staticClass(); }

const std::string& Object::className() const { return classInfo().name(); }

std::string Object::toString() const { return className(); }

bool Object::hasField(std::string_view name) const { return classInfo().field(name) != nullptr; }

Value Object::getField(std::string_view name) const {
  const FieldInfo* f = classInfo().field(name);
  // An unknown name reads as null rather than raising an error.
  return f ? f->get(*this) : Value();
}

void Object::setField(std::string_view name, const Value& v) {
  const FieldInfo* f = classInfo().field(name);
  if (!f) throwText("Invalid field:" + std::string(name));
  // A field registered without a setter, such as a property given a null setter, is read-only
  // here.
  if (!f->set) throwText(className() + "." + std::string(name) + " cannot be written");
  f->set(*this, v);
}

std::vector<std::string> Object::fieldNames() const {
  std::vector<std::string> out;
  for (const FieldInfo* f : classInfo().allFields()) out.push_back(f->name);
  return out;
}

bool Object::hasMethod(std::string_view name) const { return classInfo().method(name) != nullptr; }

Value Object::callMethod(std::string_view name, Args args) {
  const MethodInfo* m = classInfo().method(name);
  if (!m) throwText(className() + " has no method " + std::string(name));
  return m->invoke(*this, args);
}

}  // namespace rt
