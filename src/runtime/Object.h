#pragma once
// Base of every object the runtime can reflect on: its class is known by dotted
// name, its fields are read and written by name and its methods called by name.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Function.h"
#include "runtime/Value.h"

namespace rt {

class ClassInfo;

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  virtual ~Object() = default;

  static ClassInfo& staticClass();
  virtual const ClassInfo& classInfo() const;
  const std::string& className() const;
  virtual std::string toString() const;

  // Fields by name. Reading an unknown field gives null; writing an unknown field
  // raises a text error (records accept any name).
  virtual bool hasField(std::string_view name) const;
  virtual Value getField(std::string_view name) const;
  virtual void setField(std::string_view name, const Value& v);
  virtual std::vector<std::string> fieldNames() const;

  // Methods by name; calling one the class lacks raises a text error.
  bool hasMethod(std::string_view name) const;
  Value callMethod(std::string_view name, Args args);
  template <class... A>
  Value call(std::string_view name, A&&... a) {
    std::array<Value, sizeof...(A)> args{Value(std::forward<A>(a))...};
    return callMethod(name, Args(args.data(), args.size()));
  }
};

}  // namespace rt
