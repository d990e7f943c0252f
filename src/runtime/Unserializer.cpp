/*
 * Parses the save-store text forward from pos_. Every value enters through unserialize, which
 * checks the depth, charges one expansion unit and dispatches on the tag letter in readValue. Each
 * container or object brackets its reading with mark and finish, and registers itself through
 * remember before its contents, so "r" indexes follow the order objects start. finish stores each
 * object's height and weight, and reference charges them again wherever the object is reused, so
 * sharing costs as much as copying. Texts from "y" are kept in texts_ for "R", and every error
 * goes through fail with the current position.
 */
#include "runtime/Unserializer.h"

#include <algorithm>
#include <limits>

#include "runtime/Base64.h"
#include "runtime/Bytes.h"
#include "runtime/ClassValue.h"
#include "runtime/CustomSerialized.h"
#include "runtime/Date.h"
#include "runtime/EnumValue.h"
#include "runtime/Error.h"
#include "runtime/List.h"
#include "runtime/PercentEncoding.h"
#include "runtime/Record.h"

namespace rt {
namespace {
// These are the characters a float may contain. readFloat takes the longest such run, and
// parseFloatPrefix then reads only its valid leading part.
bool floatChar(char c) {
  return c == '+' || c == ',' || c == '-' || c == '.' || c == '/' || (c >= '0' && c <= '9') || c == 'e' || c == 'E';
}

// Lengths and counts beyond this are never valid; it keeps the arithmetic far from overflow.
constexpr int64_t kHugeNumber = int64_t{1} << 40;

// One unit per 16 bytes, rounded down, so a 40-byte text costs 2 units on top of the unit
// unserialize charges for its tag.
int64_t textUnits(size_t bytes) { return static_cast<int64_t>(bytes / 16); }

// This guard has no limit of its own, because unserialize checks depth_ before constructing it.
struct DepthGuard {
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
  int& depth;
};
}  // namespace

Value Unserializer::run(std::string_view text) { return Unserializer(text).unserialize(); }

// The message ends with the current position, for example "Invalid reference at position 12".
void Unserializer::fail(const std::string& what) const { throwText(what + " at position " + std::to_string(pos_)); }

char Unserializer::next() {
  if (pos_ >= text_.size()) fail("Unexpected end of text");
  return text_[pos_++];
}

void Unserializer::expect(char c) {
  if (pos_ >= text_.size()) fail("Unexpected end of text");
  if (text_[pos_] != c) fail(std::string("Expected '") + c + "'");
  ++pos_;
}

// expanded_ accumulates over the whole read, not per object.
void Unserializer::addExpanded(int64_t units) {
  expanded_ += units;
  if (expanded_ > kMaxExpanded) fail("Text expands to too many values");
}

// The enclosing object's expansion count and deepest level are saved. deepest_ is then reset to
// the current depth, so finish measures only this object's own subtree.
Unserializer::Mark Unserializer::mark() {
  Mark m{expanded_, deepest_};
  deepest_ = depth_;
  return m;
}

size_t Unserializer::remember(const Value& v) {
  objects_.push_back(Slot{v, false, 0, 0});
  return objects_.size() - 1;
}

// The height is the number of levels from this object down to the deepest reached inside it. An
// object at depth 3 whose contents reached depth 5 has height 3. The weight counts the units added
// since mark plus one. The enclosing object's deepest level is then restored, keeping the larger
// of the two.
void Unserializer::finish(size_t slot, const Mark& m) {
  Slot& s = objects_[slot];
  s.done = true;
  s.height = deepest_ - depth_ + 1;
  s.weight = expanded_ - m.expanded + 1;
  deepest_ = std::max(deepest_, m.savedDeepest);
}

// An optional "-", then decimal digits, up to the first other character. `wrapped`
// receives the value modulo 2^32 (integers wrap like the runtime's); the result itself
// saturates far above any valid length.
int64_t Unserializer::readDigits(uint32_t* wrapped) {
  bool neg = pos_ < text_.size() && text_[pos_] == '-';
  if (neg) ++pos_;
  int64_t v = 0;
  uint32_t w = 0;
  while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
    int d = text_[pos_++] - '0';
    // v stops growing once it reaches 2^40, so a long run of digits still cannot overflow. w keeps
    // wrapping on every digit.
    if (v < kHugeNumber) v = v * 10 + d;
    w = w * 10u + static_cast<uint32_t>(d);
  }
  // Negation is done modulo 2^32, so "-1" gives 0xFFFFFFFF, which callers cast back to -1.
  if (wrapped) *wrapped = neg ? 0u - w : w;
  return neg ? -v : v;
}

int64_t Unserializer::readLength() {
  int64_t n = readDigits();
  // readDigits accepts "-", so negative lengths are rejected here. Text with no digits reads as
  // length 0.
  if (n < 0) fail("Invalid length");
  return n;
}

double Unserializer::readFloat() {
  size_t start = pos_;
  while (pos_ < text_.size() && floatChar(text_[pos_])) ++pos_;
  return parseFloatPrefix(text_.substr(start, pos_ - start));
}

// "<length>:<encoded>"; "%XX" gives the byte XX and "+" a space.
std::string Unserializer::readText() {
  int64_t len = readLength();
  expect(':');
  // The length counts encoded bytes and is checked against what remains after the ":" before
  // slicing.
  if (len > static_cast<int64_t>(text_.size() - pos_)) fail("Invalid string length");
  std::string_view enc = text_.substr(pos_, static_cast<size_t>(len));
  std::optional<std::string> decoded = percentDecoded(enc);
  if (!decoded) fail("Invalid escape in string");
  std::string out = std::move(*decoded);
  // The position advances by the encoded size, not the decoded size.
  pos_ += enc.size();
  addExpanded(textUnits(out.size()));
  // Every "y" text takes the next index in the order read, which is the order the writer numbers
  // them.
  texts_.push_back(out);
  return out;
}

// The text is read as a full value, so either "y" or "R" works. Any other kind fails.
std::string Unserializer::textValue(const char* what) {
  Value v = unserialize();
  if (!v.isString()) fail(std::string("Invalid ") + what);
  return v.str();
}

// An unfinished slot would form a cycle, so it is refused. The referenced object would sit at the
// current depth, so it reaches depth_ + height - 1. For example, depth 250 plus height 10 reaches
// 259, which fails. Its weight minus one is charged, because unserialize already counted one unit
// for the "r" tag.
Value Unserializer::reference() {
  int64_t n = readDigits();
  if (n < 0 || n >= static_cast<int64_t>(objects_.size())) fail("Invalid reference");
  const Slot& s = objects_[static_cast<size_t>(n)];
  if (!s.done) fail("Invalid reference to an object still being read");
  int deepest = depth_ + s.height - 1;
  if (deepest > kMaxDepth) fail("Nesting deeper than " + std::to_string(kMaxDepth));
  deepest_ = std::max(deepest_, deepest);
  addExpanded(s.weight - 1);
  return s.value;
}

Value Unserializer::readList() {
  Mark m = mark();
  auto l = std::make_shared<List>();
  size_t slot = remember(l);
  // peek gives 0 at the end, which is not "h". Unserialize is then called and next fails, so the
  // loop cannot run past the text.
  while (peek() != 'h') {
    if (peek() == 'u') {
      ++pos_;
      int64_t k = readLength();
      // nulls_ counts "u" runs across the whole read, not per list.
      nulls_ += k;
      if (nulls_ > kMaxNulls) fail("Too many nulls");
      addExpanded(k);
      // The resize appends default Values, which are null.
      l->items.resize(l->items.size() + static_cast<size_t>(k));
      continue;
    }
    l->items.push_back(unserialize());
  }
  ++pos_;
  finish(slot, m);
  return l;
}

Value Unserializer::readStringMap() {
  Mark m = mark();
  auto map = makeStringMap();
  size_t slot = remember(map);
  while (peek() != 'h') {
    // The key may be any value and is turned into text with toString.
    std::string key = unserialize().toString();
    map->set(key, unserialize());
  }
  ++pos_;
  finish(slot, m);
  return map;
}

Value Unserializer::readIntMap() {
  Mark m = mark();
  auto map = makeIntMap();
  size_t slot = remember(map);
  while (peek() != 'h') {
    // Every key must be introduced by ":".
    if (next() != ':') fail("Invalid integer map key");
    uint32_t key = 0;
    readDigits(&key);
    // The key wraps modulo 2^32, the same way "i" integers do.
    map->set(static_cast<int32_t>(key), unserialize());
  }
  ++pos_;
  finish(slot, m);
  return map;
}

Value Unserializer::readObjectMap() {
  Mark m = mark();
  auto map = makeObjectMap();
  size_t slot = remember(map);
  while (peek() != 'h') {
    Value k = unserialize();
    map->set(k, unserialize());
  }
  ++pos_;
  finish(slot, m);
  return map;
}

Value Unserializer::readRecord() {
  Mark m = mark();
  auto r = makeRecord();
  size_t slot = remember(r);
  while (peek() != 'g') {
    // Record keys must be texts.
    std::string name = textValue("object key");
    r->setField(name, unserialize());
  }
  ++pos_;
  finish(slot, m);
  return r;
}

// The object is created and remembered before its contents, so its "r" index comes before those of
// objects nested in it. With custom, the object's hook reads its own layout and a closing "g" is
// then required. Otherwise fields are set by name until "g".
Value Unserializer::readInstance(bool custom) {
  Mark m = mark();
  std::string name = textValue("class name");
  const ClassInfo* info = registry::find(name);
  if (!info) fail("Class not found " + name);
  ObjectPtr o = info->create();
  if (!o) fail("Class cannot be created " + name);
  size_t slot = remember(o);
  if (custom) {
    auto* hook = dynamic_cast<CustomSerialized*>(o.get());
    if (!hook) fail("Class has no custom unserialization " + name);
    hook->unserialize(*this);
    expect('g');
  } else {
    while (peek() != 'g') {
      std::string field = textValue("object key");
      o->setField(field, unserialize());
    }
    ++pos_;
  }
  finish(slot, m);
  return o;
}

// A local "YYYY-MM-DD hh:mm:ss" when the text starts with four digits and "-",
// otherwise milliseconds since 1970.
Value Unserializer::readDate() {
  Mark m = mark();
  auto digit = [&](size_t i) { return pos_ + i < text_.size() && text_[pos_ + i] >= '0' && text_[pos_ + i] <= '9'; };
  DatePtr d;
  // The text form is exactly 19 characters, the length of "YYYY-MM-DD hh:mm:ss".
  if (digit(0) && digit(1) && digit(2) && digit(3) && pos_ + 4 < text_.size() && text_[pos_ + 4] == '-') {
    if (text_.size() - pos_ < 19) fail("Invalid date");
    d = Date::fromLocalText(text_.substr(pos_, 19));
    pos_ += 19;
  } else {
    d = std::make_shared<Date>(readFloat());
  }
  // A date holds no nested values, so remembering it after reading still gives it the next index.
  finish(remember(d), m);
  return d;
}

Value Unserializer::readBytes() {
  Mark m = mark();
  int64_t len = readLength();
  expect(':');
  if (len > static_cast<int64_t>(text_.size() - pos_)) fail("Invalid bytes length");
  // Exactly len characters are handed to the base64 decoder.
  auto b = std::make_shared<Bytes>(base64::decode(text_.substr(pos_, static_cast<size_t>(len))));
  pos_ += static_cast<size_t>(len);
  addExpanded(textUnits(b->data.size()));
  finish(remember(b), m);
  return b;
}

// The enum value takes its reference index after its arguments.
Value Unserializer::readEnum() {
  Mark m = mark();
  std::string enumName = textValue("enum name");
  std::string ctor = textValue("enum constructor");
  expect(':');
  int64_t nargs = readLength();
  ListPtr args;
  // With zero arguments args stays null, which is how the writer treats a missing argument list.
  if (nargs > 0) {
    args = std::make_shared<List>();
    // Every argument takes at least one character, so the text bounds the loop.
    for (int64_t i = 0; i < nargs; ++i) args->items.push_back(unserialize());
  }
  auto e = std::make_shared<EnumValue>(std::move(enumName), std::move(ctor), std::move(args));
  finish(remember(e), m);
  return e;
}

// Class values are neither marked nor remembered, so they take no "r" index. Only class names are
// looked up in the registry, while enum names are kept as given.
Value Unserializer::readClass(bool isEnum) {
  std::string name = textValue(isEnum ? "enum name" : "class name");
  const ClassInfo* info = nullptr;
  if (!isEnum) {
    info = registry::find(name);
    if (!info) fail("Class not found " + name);
  }
  return std::make_shared<ClassValue>(std::move(name), isEnum, info);
}

Value Unserializer::unserialize() {
  // The check comes before the guard, so a value that would sit at depth kMaxDepth + 1 is refused.
  if (depth_ >= kMaxDepth) fail("Nesting deeper than " + std::to_string(kMaxDepth));
  DepthGuard guard(depth_);
  deepest_ = std::max(deepest_, depth_);
  addExpanded(1);
  return readValue(next());
}

Value Unserializer::readValue(char tag) {
  switch (tag) {
    case 'n': return Value();
    case 'z': return Value(0);
    case 'i': {
      uint32_t v = 0;
      // Digits wrap modulo 2^32 and the sign wraps with them, so "i4294967297" reads as 1.
      readDigits(&v);
      return Value(static_cast<int32_t>(v));
    }
    case 'd': return Value(readFloat());
    case 'k': return Value(std::numeric_limits<double>::quiet_NaN());
    case 'm': return Value(-std::numeric_limits<double>::infinity());
    case 'p': return Value(std::numeric_limits<double>::infinity());
    case 't': return Value(true);
    case 'f': return Value(false);
    case 'y': return Value(readText());
    case 'R': {
      int64_t n = readDigits();
      if (n < 0 || n >= static_cast<int64_t>(texts_.size())) fail("Invalid string reference");
      const std::string& s = texts_[static_cast<size_t>(n)];
      addExpanded(textUnits(s.size()));
      return Value(s);
    }
    case 'a':
    case 'l': return readList();  // a linked list reads as a list
    case 'b': return readStringMap();
    case 'q': return readIntMap();
    case 'M': return readObjectMap();
    case 'o': return readRecord();
    case 'c': return readInstance(false);
    case 'C': return readInstance(true);
    case 'r': return reference();
    case 'v': return readDate();
    case 's': return readBytes();
    case 'w': return readEnum();
    case 'A': return readClass(false);
    case 'B': return readClass(true);
    // The raised value is read in full, then thrown as an Error. Its cost is the rise in expanded_
    // while reading it.
    case 'x': {
      const int64_t before = expanded_;
      Value raised = unserialize();
      if (expanded_ - before > kMaxRaised) fail("Raised value too large");
      throw Error(std::move(raised));
    }
    default: break;
  }
  // The position is stepped back so the message points at the bad tag itself.
  --pos_;
  fail("Invalid char code " + std::to_string(static_cast<unsigned char>(tag)));
}

}  // namespace rt
