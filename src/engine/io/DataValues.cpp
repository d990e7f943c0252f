/*
 * Implements the attribute text conversions. Scalar conversions hand off to the runtime's prefix
 * parsers. List conversions split at commas and convert each piece on its own. The attribute forms
 * fetch the element's attribute first, so an absent one raises before any conversion runs.
 */
#include "engine/io/DataValues.h"

#include "runtime/Value.h"

namespace com::quentyl::io {

int32_t DataValues::toInt(std::string_view text) { return rt::parseIntPrefix(text); }

double DataValues::toReal(std::string_view text) { return rt::parseFloatPrefix(text); }

bool DataValues::toBool(std::string_view text) { return text == "true"; }

std::vector<std::string> DataValues::splitList(std::string_view text) { return split(text, ','); }

// Walks the text one separator at a time and copies each piece; the last piece is whatever follows
// the final separator. For "1,2," this gives "1", "2" and "".
std::vector<std::string> DataValues::split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::vector<int32_t> DataValues::toIntList(std::string_view text) {
  std::vector<int32_t> out;
  // Each piece converts on its own, so "3,x" gives 3 and 0.
  for (auto& piece : splitList(text)) out.push_back(toInt(piece));
  return out;
}

std::vector<double> DataValues::toRealList(std::string_view text) {
  std::vector<double> out;
  for (auto& piece : splitList(text)) out.push_back(toReal(piece));
  return out;
}

int32_t DataValues::intAttribute(const platform::XmlElement& e, std::string_view name) {
  return toInt(e.attribute(name));
}

double DataValues::realAttribute(const platform::XmlElement& e, std::string_view name) {
  return toReal(e.attribute(name));
}

bool DataValues::boolAttribute(const platform::XmlElement& e, std::string_view name) {
  return toBool(e.attribute(name));
}

std::vector<int32_t> DataValues::intListAttribute(const platform::XmlElement& e, std::string_view name) {
  return toIntList(e.attribute(name));
}

}  // namespace com::quentyl::io
