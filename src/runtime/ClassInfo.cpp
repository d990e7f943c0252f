/*
 * Answers reflection queries by walking a class's parent chain, nearest class first. It also keeps
 * a process-wide table of classes by dotted name. Builders add members through the add functions,
 * where a later member of the same name replaces the earlier one. Lookups return pointers into the
 * class's own storage.
 */
#include "runtime/ClassInfo.h"

#include <algorithm>
#include <map>

#include "runtime/Error.h"
#include "runtime/Object.h"

namespace rt {

bool ClassInfo::isA(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->parent_)
    if (c == &other) return true;
  return false;
}

const FieldInfo* ClassInfo::field(std::string_view name) const {
  // The nearest class wins, so a field that a subclass redeclares hides the ancestor's.
  for (const ClassInfo* c = this; c; c = c->parent_) {
    auto it = c->fieldIndex_.find(name);
    if (it != c->fieldIndex_.end()) return &c->fields_[it->second];
  }
  return nullptr;
}

const MethodInfo* ClassInfo::method(std::string_view name) const {
  for (const ClassInfo* c = this; c; c = c->parent_) {
    auto it = c->methods_.find(name);
    if (it != c->methods_.end()) return &it->second;
  }
  return nullptr;
}

// Unlike fields and methods, static members are looked up in this class only.
const StaticInfo* ClassInfo::staticField(std::string_view name) const {
  auto it = statics_.find(name);
  return it == statics_.end() ? nullptr : &it->second;
}

const StaticMethodInfo* ClassInfo::staticMethod(std::string_view name) const {
  auto it = staticMethods_.find(name);
  return it == staticMethods_.end() ? nullptr : &it->second;
}

std::vector<const FieldInfo*> ClassInfo::allFields() const {
  std::vector<const FieldInfo*> out;
  if (parent_) out = parent_->allFields();
  for (auto& f : fields_) {
    // A redeclared field keeps its ancestor's slot: parent fields a, b and child fields b, c give
    // a, the child's b, c.
    auto same = std::find_if(out.begin(), out.end(), [&](const FieldInfo* o) { return o->name == f.name; });
    if (same != out.end())
      *same = &f;
    else
      out.push_back(&f);
  }
  return out;
}

std::vector<std::string> ClassInfo::methodNames() const {
  std::vector<std::string> out;
  out.reserve(methods_.size());
  for (auto& [name, m] : methods_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

void ClassInfo::addField(FieldInfo f) {
  auto it = fieldIndex_.find(f.name);
  if (it != fieldIndex_.end()) {
    // Replacing in place keeps the field's original declaration position.
    fields_[it->second] = std::move(f);
    return;
  }
  fieldIndex_.emplace(f.name, fields_.size());
  fields_.push_back(std::move(f));
}

void ClassInfo::addMethod(MethodInfo m) {
  // The name is copied before m is moved, so the key is never read from a moved-from object.
  std::string key = m.name;
  methods_.insert_or_assign(std::move(key), std::move(m));
}

void ClassInfo::addStatic(StaticInfo s) {
  std::string key = s.name;
  statics_.insert_or_assign(std::move(key), std::move(s));
}

void ClassInfo::addStaticMethod(StaticMethodInfo m) {
  std::string key = m.name;
  staticMethods_.insert_or_assign(std::move(key), std::move(m));
}

namespace registry {
namespace {
std::map<std::string, const ClassInfo*, std::less<>>& table() {
  // A function-local static is built on first use, so classes can register during static
  // initialization of other files in any order. std::less<> allows lookups by string_view without
  // a temporary string.
  static std::map<std::string, const ClassInfo*, std::less<>> t;
  return t;
}
}  // namespace

// A name is defined once: adding the same class again changes nothing, and a second
// class of a name already taken is refused with a text error naming it, so that two
// definitions never silently replace one another (the first stays registered).
void add(const ClassInfo& info) {
  // Only the address is stored, so a registered ClassInfo must outlive every lookup of it.
  auto [it, added] = table().emplace(info.name(), &info);
  if (!added && it->second != &info) throw Error(Value("Class defined twice: " + info.name()));
}

const ClassInfo* find(std::string_view dottedName) {
  auto it = table().find(dottedName);
  return it == table().end() ? nullptr : it->second;
}

std::shared_ptr<Object> create(std::string_view dottedName) {
  const ClassInfo* c = find(dottedName);
  return c ? c->create() : nullptr;
}

std::vector<std::string> names() {
  std::vector<std::string> out;
  for (auto& [k, v] : table()) out.push_back(k);
  return out;
}
}  // namespace registry

}  // namespace rt
