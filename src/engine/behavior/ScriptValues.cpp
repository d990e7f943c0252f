// Script statics: comparing and converting any values, random numbers, the font
// lookup, standard Base64 and the "~x" escape form of non-ASCII text.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/behavior/Script.h"
#include "engine/behavior/ScriptResources.h"
#include "engine/models/Font.h"
#include "runtime/Base64.h"
#include "runtime/Random.h"

namespace com::quentyl::behavior {

// Equality is whatever Value::equals decides for the two values.
bool Script::sameAs(const rt::Value& one, const rt::Value& two) { return one.equals(two); }

bool Script::sameAsAny(const rt::Value& value, const rt::Value& one, const rt::Value& two) {
  return sameAs(value, one) || sameAs(value, two);
}

// Any non-boolean is true only when its string form is exactly "true"; "True" and 1 are false.
bool Script::asBoolean(const rt::Value& value) {
  if (value.isNull()) return false;
  if (value.isBool()) return value.boolValue();
  return value.toString() == "true";
}

// A negative direction tests "one before two"; zero or a positive one tests "after". Both are
// plain std::string comparisons, so equal strings are false either way.
bool Script::strCompare(const std::string& one, const std::string& two, int32_t direction) {
  return direction < 0 ? one < two : one > two;
}

bool Script::strCompareBefore(const std::string& one, const std::string& two) { return one < two; }

bool Script::strCompareAfter(const std::string& one, const std::string& two) { return one > two; }

// A string gives its leading numeric prefix, through parseFloatPrefix.
double Script::asNumber(const rt::Value& value) {
  if (value.isNull()) return 0;
  if (value.isNumber()) return value.toFloat();
  if (value.isBool()) return value.boolValue() ? 1 : 0;
  return rt::parseFloatPrefix(value.toString());
}

// Only null and the empty string have no value; false and 0 count as values.
bool Script::hasValue(const rt::Value& value) {
  if (value.isBool() || value.isNumber()) return true;
  if (value.isString()) return !value.str().empty();
  return !value.isNull();
}

bool Script::isPrimitive(const rt::Value& value) { return value.isBool() || value.isNumber(); }

// isInt is checked before isNumber so that an int gets back an int 0 and other numbers get 0.0;
// any other kind gets null.
rt::Value Script::getDefaultValue(const rt::Value& value) {
  if (value.isBool()) return rt::Value(false);
  if (value.isInt()) return rt::Value(0);
  if (value.isNumber()) return rt::Value(0.0);
  if (value.isString()) return rt::Value(std::string());
  return rt::Value();
}

double Script::randomFloat() { return rt::Random::next(); }

// The bounds may come in either order.
double Script::randomFloatBetween(double low, double high) {
  double a = std::min(low, high), b = std::max(low, high);
  return a + randomFloat() * (b - a);
}

// Both ends are included. For low 2 and high 5 the span is 4, giving 2 + floor(4 * randomFloat()).
// The 64-bit span keeps hi - lo + 1 from overflowing, and equal bounds give a span of 1.
int32_t Script::randomInt(double low, double high) {
  const int64_t lo = rt::truncToInt(std::min(low, high)), hi = rt::truncToInt(std::max(low, high));
  const int64_t span = std::max<int64_t>(hi - lo + 1, 1);
  return static_cast<int32_t>(lo + static_cast<int64_t>(std::floor(static_cast<double>(span) * randomFloat())));
}

std::shared_ptr<models::Font> Script::getFont(int32_t id) { return resourceOfKind<models::Font>(id); }

// A Bytes object uses its raw data, any other non-null value its string form, and null encodes as
// empty.
std::string Script::toBase64(const rt::Value& bytes) {
  std::string data;
  if (auto b = bytes.as<rt::Bytes>())
    data = b->data;
  else if (!bytes.isNull())
    data = bytes.toString();
  std::string out = rt::base64::encodeWith(data, BASE_64_ENCODINGS);
  // Padding is added after encoding: one byte gives 2 characters plus two pads, and two bytes give
  // 3 plus one pad.
  if (out.size() % 4 == 2) out += BASE_64_PADDING + BASE_64_PADDING;
  if (out.size() % 4 == 3) out += BASE_64_PADDING;
  return out;
}

std::shared_ptr<rt::Bytes> Script::fromBase64(const std::string& text) {
  std::string_view body(text);
  // Strips two trailing '=' when the second-to-last character is '=', otherwise at most one, then
  // decodes the rest.
  if (body.size() >= 2 && body[body.size() - 2] == '=')
    body.remove_suffix(2);
  else if (!body.empty() && body.back() == '=')
    body.remove_suffix(1);
  return std::make_shared<rt::Bytes>(
      rt::base64::decodeWith(body, BASE_64_ENCODINGS, "BaseCode : invalid encoded char"));
}

// ASCII bytes are copied as they are; each run of bytes of 128 or more is turned into "~x" and a
// hex code point per decoded character.
std::string Script::convertToPseudoUnicode(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (static_cast<uint8_t>(text[i]) < 128) {
      out += text[i++];
      continue;
    }
    size_t end = i;
    while (end < text.size() && static_cast<uint8_t>(text[end]) >= 128) ++end;
    // The run's code points, decoded as UTF-8 (a stray continuation byte stands alone).
    size_t k = i;
    while (k < end) {
      uint64_t h = static_cast<uint8_t>(text[k++]);
      uint64_t code;
      if ((h & 0xC0) == 0xC0) {
        // At most seven continuation bytes (a first byte of 0xFF): 42 bits of value.
        uint64_t value = 0;
        int n = 0;
        while ((h & 0xC0) == 0xC0) {
          uint64_t c = k < end ? static_cast<uint8_t>(text[k++]) : 0;
          value = value * 64 + (c & 63);
          h = (h << 1) & 0xFF;
          ++n;
        }
        // For "é" (C3 A9): one loop reads A9 into value 41, h becomes 0x86 and n is 1; then ((0x86
        // >> 1) & 31) << 6 | 41 gives 233, which is written as "~x00E9".
        code = (((h >> n) & (63u >> n)) << (6 * n)) | value;
      } else {
        // A lone continuation byte keeps only its low six bits, so 0x80 gives "~x0000".
        code = h & 63;
      }
      char hex[24];
      // Uppercase hex, padded to at least four digits.
      std::snprintf(hex, sizeof hex, "%04llX", static_cast<unsigned long long>(code));
      out += "~x";
      out += hex;
    }
    i = end;
  }
  return out;
}

}  // namespace com::quentyl::behavior
