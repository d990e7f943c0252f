/*
 * Builds the text in out_ after the XML declaration; open pushes each element name on stack_ so
 * that end closes the innermost one, and the depth of stack_ sets each line's indent of two spaces
 * per level, so every open needs a matching end.
 */
#include "XmlWriter.h"

#include <cmath>
#include <cstdio>

namespace gen {

XmlWriter::XmlWriter() : out_("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") {}

std::string XmlWriter::escape(const std::string& s) {
  std::string o;
  for (char c : s) {
    switch (c) {
      case '&': o += "&amp;"; break;
      case '<': o += "&lt;"; break;
      case '>': o += "&gt;"; break;
      case '"': o += "&quot;"; break;
      default: o += c;
    }
  }
  return o;
}

std::string XmlWriter::num(double v) {
  // Whole values below 1e9 in size print as integers, so 3.0 gives "3"; the rest use six
  // significant digits, so 0.1234567 gives "0.123457".
  if (v == std::floor(v) && std::fabs(v) < 1e9) return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

void XmlWriter::start(const std::string& name, const Attrs& attrs) {
  out_.append(stack_.size() * 2, ' ');
  out_ += "<" + name;
  // Only values are escaped; element names and attribute keys go out as given.
  for (auto& [k, v] : attrs) out_ += " " + k + "=\"" + escape(v) + "\"";
}

XmlWriter& XmlWriter::open(const std::string& name, const Attrs& attrs) {
  start(name, attrs);
  out_ += ">\n";
  stack_.push_back(name);
  return *this;
}

XmlWriter& XmlWriter::leaf(const std::string& name, const Attrs& attrs) {
  start(name, attrs);
  out_ += "/>\n";
  return *this;
}

XmlWriter& XmlWriter::end() {
  std::string name = stack_.back();
  stack_.pop_back();
  // The indent is taken after the pop, so the closing tag lines up with its opening tag.
  out_.append(stack_.size() * 2, ' ');
  out_ += "</" + name + ">\n";
  return *this;
}

std::string XmlWriter::str() const { return out_; }

}  // namespace gen
