/*
 * Conversions and comparisons for Value. This covers parsing numbers from the start of a text,
 * formatting floats, the toFloat, toInt and toBool conversions, text rendering, and three notions
 * of equality with a matching hash. Integers are 32-bit, and converting a text or a float to one
 * wraps modulo 2^32. Containers, functions and objects compare and hash by the address they share.
 */
#include "runtime/Value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "runtime/Function.h"
#include "runtime/List.h"
#include "runtime/Object.h"
#include "runtime/OrderedMap.h"

namespace rt {

int32_t truncToInt(double d) {
  if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(d))));
}

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

// Leading whitespace, a sign, digits with an optional fraction, and an exponent only if it has
// digits are accepted. The prefix is then copied and handed to strtod. For example, "3.5e" gives
// 3.5, "1e+2x" gives 100, ".5" gives 0.5, and "abc" or "-." gives NaN.
double parseFloatPrefix(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && isSpace(s[i])) ++i;
  size_t start = i;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nan("");
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
    if (j < s.size() && isDigit(s[j])) {
      while (j < s.size() && isDigit(s[j])) ++j;
      i = j;
    }
  }
  std::string num(s.substr(start, i - start));
  return std::strtod(num.c_str(), nullptr);
}

namespace {
// The leading integer of a text: whether there is one, its sign, its value modulo 2^32,
// whether its magnitude passed 2^32 - 1, and the index just past it.
struct IntPrefix {
  bool found = false;
  bool negative = false;
  uint32_t wrapped = 0;
  uint64_t magnitude = 0;  // stops growing past 2^32
  size_t end = 0;
};

IntPrefix scanIntPrefix(std::string_view s, bool hex) {
  IntPrefix r;
  size_t i = 0;
  while (i < s.size() && isSpace(s[i])) ++i;
  // A sign is taken before the digits. A sign with no digits after it leaves found false.
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) r.negative = s[i++] == '-';
  auto add = [&r](uint32_t base, uint32_t digit) {
    r.wrapped = r.wrapped * base + digit;
    // The magnitude stops growing once it passes 2^32 - 1, which is all the saturating parser
    // needs to detect overflow. The wrapped value keeps exact low bits.
    if (r.magnitude <= 0xFFFFFFFFull) r.magnitude = r.magnitude * base + digit;
  };
  const size_t first = i;
  if (hex && i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    i += 2;
    for (; i < s.size(); ++i) {
      char c = s[i];
      int d = isDigit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
      if (d < 0) break;
      add(16u, static_cast<uint32_t>(d));
    }
  } else {
    for (; i < s.size() && isDigit(s[i]); ++i) add(10u, static_cast<uint32_t>(s[i] - '0'));
  }
  r.found = i != first;
  // end is 0 when no digits were found, even if whitespace or a sign was skipped.
  r.end = r.found ? i : 0;
  return r;
}
}  // namespace

// A negative value is negated modulo 2^32, so "-5" gives -5 and "4294967297" gives 1.
std::optional<int32_t> leadingInt(std::string_view s, bool hex, size_t* end) {
  IntPrefix r = scanIntPrefix(s, hex);
  if (end) *end = r.end;
  if (!r.found) return std::nullopt;
  return static_cast<int32_t>(r.negative ? 0u - r.wrapped : r.wrapped);
}

// Only decimal is read here, and text with no leading integer gives 0.
int32_t parseIntPrefix(std::string_view s) { return leadingInt(s).value_or(0); }

// The result is clamped to the int32 range: 2^31 for negatives and 2^31 - 1 otherwise, with a "0x"
// prefix accepted. For example, "3000000000" gives 2147483647 with clipped set, while
// "-2147483648" fits exactly.
int32_t parseIntPrefixSaturating(std::string_view s, bool* clipped) {
  IntPrefix r = scanIntPrefix(s, true);
  const uint64_t limit = r.negative ? 0x80000000ull : 0x7FFFFFFFull;
  bool out = r.magnitude > limit;
  if (clipped) *clipped = out;
  uint64_t m = out ? limit : r.magnitude;
  // Negating through int64_t lets a magnitude of 2^31 become INT32_MIN without overflowing.
  return r.negative ? static_cast<int32_t>(-static_cast<int64_t>(m)) : static_cast<int32_t>(m);
}

// NaN and the infinities are spelled out in words. Other values use 15 significant digits, as the
// serializer does.
std::string formatFloat(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", d);
  return buf;
}

// Strings go through parseFloatPrefix, so non-numeric text gives NaN. Null, containers, functions
// and objects give 0.
double Value::toFloat() const {
  switch (kind()) {
    case Kind::Int: return intValue();
    case Kind::Float: return floatValue();
    case Kind::Bool: return boolValue() ? 1.0 : 0.0;
    case Kind::String: return parseFloatPrefix(str());
    default: return 0.0;
  }
}

// Floats go through truncToInt and strings through the decimal prefix parser. Any other kind gives
// 0.
int32_t Value::toInt() const {
  switch (kind()) {
    case Kind::Int: return intValue();
    case Kind::Float: return truncToInt(floatValue());
    case Kind::Bool: return boolValue() ? 1 : 0;
    case Kind::String: return parseIntPrefix(str());
    default: return 0;
  }
}

// NaN counts as false. Every string, even an empty one, and every container, function or object
// counts as true.
bool Value::toBool() const {
  switch (kind()) {
    case Kind::Null: return false;
    case Kind::Bool: return boolValue();
    case Kind::Int: return intValue() != 0;
    case Kind::Float: return floatValue() != 0.0 && !std::isnan(floatValue());
    default: return true;
  }
}

namespace {
template <class Map>
std::string mapText(const Map& m, const std::function<std::string(const typename Map::Entry::first_type&)>& key) {
  std::string out = "{";
  bool first = true;
  for (auto& [k, v] : m) {
    if (!first) out += ", ";
    first = false;
    out += key(k) + " => " + v.toString();
  }
  return out + "}";
}
}  // namespace

std::string Value::toString() const {
  switch (kind()) {
    case Kind::Null: return "null";
    case Kind::Int: return std::to_string(intValue());
    case Kind::Float: return formatFloat(floatValue());
    case Kind::Bool: return boolValue() ? "true" : "false";
    case Kind::String: return str();
    case Kind::List: {
      // Lists render with no spaces, as in "[1,2]", unlike maps.
      std::string out = "[";
      auto l = list();
      for (size_t i = 0; i < l->items.size(); ++i) {
        if (i) out += ",";
        out += l->items[i].toString();
      }
      return out + "]";
    }
    case Kind::StringMap: return mapText(*stringMap(), [](const std::string& k) { return k; });
    case Kind::IntMap: return mapText(*intMap(), [](const int32_t& k) { return std::to_string(k); });
    case Kind::ObjectMap: return mapText(*objectMap(), [](const Value& k) { return k.toString(); });
    case Kind::Function: return "<function>";
    case Kind::Object: return object()->toString();
  }
  // Reached only if the kind matches no case above.
  return "null";
}

// The address of the shared pointee, which is null for scalar kinds.
const void* Value::identity() const {
  switch (kind()) {
    case Kind::List: return std::get<ListPtr>(v_).get();
    case Kind::StringMap: return std::get<StringMapPtr>(v_).get();
    case Kind::IntMap: return std::get<IntMapPtr>(v_).get();
    case Kind::ObjectMap: return std::get<ObjectMapPtr>(v_).get();
    case Kind::Function: return std::get<FunctionPtr>(v_).get();
    case Kind::Object: return std::get<ObjectPtr>(v_).get();
    default: return nullptr;
  }
}

// Numbers compare by value across Int and Float, so 1 equals 1.0, while NaN equals nothing. Other
// kinds must match exactly. Functions compare through sameFunction and the remaining kinds by
// address.
bool Value::equals(const Value& o) const {
  if (isNumber() && o.isNumber()) {
    if (isInt() && o.isInt()) return intValue() == o.intValue();
    return toFloat() == o.toFloat();
  }
  if (kind() != o.kind()) return false;
  switch (kind()) {
    case Kind::Null: return true;
    case Kind::Bool: return boolValue() == o.boolValue();
    case Kind::String: return str() == o.str();
    case Kind::Function: return sameFunction(function(), o.function());
    default: return identity() == o.identity();
  }
}

// Kinds never mix here, so 1 and 1.0 differ. Floats compare with ==, so NaN is not the same as
// itself.
bool Value::same(const Value& o) const {
  if (kind() != o.kind()) return false;
  switch (kind()) {
    case Kind::Null: return true;
    case Kind::Int: return intValue() == o.intValue();
    case Kind::Float: return floatValue() == o.floatValue();
    case Kind::Bool: return boolValue() == o.boolValue();
    case Kind::String: return str() == o.str();
    default: return identity() == o.identity();
  }
}

// Scalars hash by value and Bool maps to 1 or 2. Null gives 0 and the remaining kinds hash by
// address, in line with same.
size_t Value::identityHash() const {
  switch (kind()) {
    case Kind::Null: return 0;
    case Kind::Int: return std::hash<int32_t>{}(intValue());
    case Kind::Float: return std::hash<double>{}(floatValue());
    case Kind::Bool: return boolValue() ? 1 : 2;
    case Kind::String: return std::hash<std::string>{}(str());
    default: return std::hash<const void*>{}(identity());
  }
}

}  // namespace rt
