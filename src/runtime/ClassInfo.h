#pragma once
// Reflection data of one class and the registry of classes by dotted name.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/Function.h"
#include "runtime/OrderedMap.h"
#include "runtime/Value.h"

namespace rt {

class Object;

enum class FieldKind : uint8_t { Any, Int, Float, Bool, String, List, StringMap, IntMap, ObjectMap, Function, Object };

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Any;
  std::function<Value(const Object&)> get;
  std::function<void(Object&, const Value&)> set;  // empty for read-only properties
};

struct MethodInfo {
  std::string name;
  std::function<Value(Object&, Args)> invoke;
};

struct StaticInfo {
  std::string name;
  std::function<Value()> get;
  std::function<void(const Value&)> set;  // empty for constants
};

struct StaticMethodInfo {
  std::string name;
  std::function<Value(Args)> invoke;
};

class ClassInfo {
 public:
  ClassInfo(std::string name, const ClassInfo* parent) : name_(std::move(name)), parent_(parent) {}
  ClassInfo(const ClassInfo&) = delete;
  ClassInfo& operator=(const ClassInfo&) = delete;

  const std::string& name() const { return name_; }
  const ClassInfo* parent() const { return parent_; }
  bool isA(const ClassInfo& other) const;

  // A new instance, or null when the class cannot be created by name.
  std::shared_ptr<Object> create() const { return factory_ ? factory_() : nullptr; }
  bool creatable() const { return static_cast<bool>(factory_); }

  // Lookups search the class and then its ancestors.
  const FieldInfo* field(std::string_view name) const;
  const MethodInfo* method(std::string_view name) const;
  const StaticInfo* staticField(std::string_view name) const;
  const StaticMethodInfo* staticMethod(std::string_view name) const;
  // Every field, the ancestors' first, in declaration order.
  std::vector<const FieldInfo*> allFields() const;
  // The names of the class's own methods (not its ancestors'), sorted.
  std::vector<std::string> methodNames() const;

  // Building the table (used by ClassBuilder).
  void setFactory(std::function<std::shared_ptr<Object>()> f) { factory_ = std::move(f); }
  void addField(FieldInfo f);
  void addMethod(MethodInfo m);
  void addStatic(StaticInfo s);
  void addStaticMethod(StaticMethodInfo m);

 private:
  std::string name_;
  const ClassInfo* parent_;
  std::function<std::shared_ptr<Object>()> factory_;
  std::vector<FieldInfo> fields_;
  std::unordered_map<std::string, size_t, StringKeyHash, StringKeyEq> fieldIndex_;
  std::unordered_map<std::string, MethodInfo, StringKeyHash, StringKeyEq> methods_;
  std::unordered_map<std::string, StaticInfo, StringKeyHash, StringKeyEq> statics_;
  std::unordered_map<std::string, StaticMethodInfo, StringKeyHash, StringKeyEq> staticMethods_;
};

namespace registry {
void add(const ClassInfo& info);
const ClassInfo* find(std::string_view dottedName);
// A new instance of the named class, or null when it is unknown or not creatable.
std::shared_ptr<Object> create(std::string_view dottedName);
std::vector<std::string> names();
}  // namespace registry

}  // namespace rt
