#pragma once
// An anonymous record: an object whose fields are whatever names were set on it,
// kept in the order they were first set.

#include "runtime/OrderedMap.h"
#include "runtime/Reflect.h"

namespace rt {

class Record : public Object {
  RT_OBJECT(Record)
 public:
  Record() = default;

  bool hasField(std::string_view name) const override { return fields.exists(name); }
  Value getField(std::string_view name) const override { return fields.get(name); }
  void setField(std::string_view name, const Value& v) override { fields.set(std::string(name), v); }
  std::vector<std::string> fieldNames() const override { return fields.keys(); }
  bool removeField(std::string_view name) { return fields.remove(name); }
  std::string toString() const override;

  StringMap fields;
};

using RecordPtr = std::shared_ptr<Record>;
inline RecordPtr makeRecord() { return std::make_shared<Record>(); }

}  // namespace rt
