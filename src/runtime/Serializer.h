#pragma once
// Writes values in the save-store text format: one tag letter per value ("n" null,
// "z"/"i" integers, "d"/"k"/"m"/"p" floats, "t"/"f" booleans, "y" percent-encoded
// texts with "R" back-references to texts already written, "a…h" lists with "u" runs
// of nulls, "b…h" text-keyed, "q…h" integer-keyed and "M…h" object-keyed maps,
// "o…g" records, "c<name><fields>g" reflected objects, "C…g" objects with their own
// hook, "v" dates, "s" byte buffers, "A"/"B" classes and enum types, "w" enum values).
//
// Repeated objects are written in full each time (no object references). Because a
// structure read back from a file may share one list many times over, the writer caps
// both its nesting depth and the length of its output and raises a text error beyond
// either, instead of exhausting the stack or the memory.

#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/OrderedMap.h"
#include "runtime/Value.h"

namespace rt {

class Serializer {
 public:
  static constexpr int kMaxDepth = 256;
  static constexpr size_t kDefaultMaxLength = size_t{64} << 20;

  // The text of one value; raises a text error when it cannot be written.
  static std::string run(const Value& v);

  void serialize(const Value& v);
  // Texts go through the shared text index ("y" the first time, "R" after).
  void serializeText(std::string_view s);
  // Appends raw text, for custom hooks that write their own layout.
  void addRaw(std::string_view s) { buf_ += s; }
  const std::string& text() const { return buf_; }
  void setMaxLength(size_t n) { maxLength_ = n; }

 private:
  void serializeFloat(double d);
  void serializeList(const List& l);
  void serializeObject(const Object& o);
  void serializeFields(const Object& o);
  void addInt(int64_t i);
  void addNumber(double d);  // like "%.15g"

  std::string buf_;
  std::unordered_map<std::string, int32_t, StringKeyHash, StringKeyEq> texts_;
  int depth_ = 0;
  size_t maxLength_ = kDefaultMaxLength;
};

}  // namespace rt
