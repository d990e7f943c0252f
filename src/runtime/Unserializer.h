#pragma once
// Reads values written in the save-store text format (see Serializer.h), including the
// tags the writer never produces: "r" object references, "x" raised errors and "l"
// linked lists (read as lists). Class names are resolved through the reflection
// registry; enumerations have no registry, so enum values keep their names.
//
// Malformed text raises an rt::Error with a text value. The reader never reads past
// the end, and it bounds what hostile text can cost, so that whatever it returns can be
// walked, printed, written back and destroyed in bounded time and stack:
// - a reference to an object still being read (which would make a cycle) is an error;
// - nesting deeper than kMaxDepth is an error, counting the depth that shared objects
//   reached through "r" add where they are referenced;
// - the value read may not expand to more than kMaxExpanded units when every shared
//   object and text is counted each time it is referenced (one unit per value, one
//   more per 16 bytes of text), nor hold more than kMaxNulls nulls from "u" runs;
// - a raised value ("x") becomes its error's message text at once, so it may expand to
//   no more than kMaxRaised units.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Value.h"

namespace rt {

class Unserializer {
 public:
  static constexpr int kMaxDepth = 256;
  // A list of this many nulls is already far beyond any save, and reading one costs
  // milliseconds, not seconds.
  static constexpr int64_t kMaxNulls = int64_t{1} << 16;
  static constexpr int64_t kMaxExpanded = int64_t{1} << 22;
  static constexpr int64_t kMaxRaised = int64_t{1} << 12;

  // Reads one value from the start of the text; what follows it is ignored.
  static Value run(std::string_view text);

  explicit Unserializer(std::string_view text) : text_(text) {}
  Value unserialize();
  // For custom hooks: the next character without taking it (0 at the end), and taking one.
  char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  void expect(char c);
  size_t position() const { return pos_; }

 private:
  Value readValue(char tag);
  [[noreturn]] void fail(const std::string& what) const;
  char next();
  int64_t readDigits(uint32_t* wrapped = nullptr);
  int64_t readLength();
  double readFloat();
  std::string readText();
  Value readList();
  Value readStringMap();
  Value readIntMap();
  Value readObjectMap();
  Value readRecord();
  Value readInstance(bool custom);
  Value readDate();
  Value readBytes();
  Value readEnum();
  Value readClass(bool isEnum);
  Value reference();
  std::string textValue(const char* what);

  // What an object costs wherever it is referenced: its height and expanded size.
  struct Slot {
    Value value;
    bool done = false;
    int height = 0;
    int64_t weight = 0;
  };
  // Taken where an object starts; `finish` turns it into the object's height and weight.
  struct Mark {
    int64_t expanded;
    int savedDeepest;
  };
  Mark mark();
  // Objects are remembered for "r" in the order the format gives them indexes.
  size_t remember(const Value& v);
  void finish(size_t slot, const Mark& m);
  void addExpanded(int64_t units);

  std::string_view text_;
  size_t pos_ = 0;
  int depth_ = 0;
  int deepest_ = 0;  // deepest level reached inside the object being read
  int64_t expanded_ = 0;
  int64_t nulls_ = 0;
  std::vector<std::string> texts_;
  std::vector<Slot> objects_;
};

}  // namespace rt
