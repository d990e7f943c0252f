#pragma once
// How the game data's attribute texts become values. The rules are fixed and never
// fail: a text without a number reads as 0 (integers) or NaN (reals), a boolean is
// true only for the exact text "true", and a comma list is split at every "," with
// no trimming. Only an absent required attribute is an error, raised by the element.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/XmlElement.h"

namespace com::quentyl::io {

struct DataValues {
  // Leading white space, an optional sign and decimal digits; "0x" or "0X" reads
  // hexadecimal digits. Reading stops at the first character that does not fit.
  static int32_t toInt(std::string_view text);
  // A leading decimal number with optional point and exponent; NaN when there is none.
  static double toReal(std::string_view text);
  static bool toBool(std::string_view text);
  // "a,,b" gives "a", "", "b"; the empty text gives one empty piece.
  static std::vector<std::string> splitList(std::string_view text);
  // The same at every `separator`.
  static std::vector<std::string> split(std::string_view text, char separator);
  static std::vector<int32_t> toIntList(std::string_view text);
  static std::vector<double> toRealList(std::string_view text);

  // Required attributes of an element, converted by the rules above.
  static int32_t intAttribute(const platform::XmlElement& e, std::string_view name);
  static double realAttribute(const platform::XmlElement& e, std::string_view name);
  static bool boolAttribute(const platform::XmlElement& e, std::string_view name);
  static std::vector<int32_t> intListAttribute(const platform::XmlElement& e, std::string_view name);
};

}  // namespace com::quentyl::io
