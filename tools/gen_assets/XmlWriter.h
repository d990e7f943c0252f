#pragma once
// Writes XML text element by element, attributes in the order given, two-space
// indentation; the same calls always give the same text.

#include <string>
#include <utility>
#include <vector>

namespace gen {

class XmlWriter {
 public:
  using Attrs = std::vector<std::pair<std::string, std::string>>;

  XmlWriter();
  // An element with children to follow; close it with end().
  XmlWriter& open(const std::string& name, const Attrs& attrs = {});
  // An element without children.
  XmlWriter& leaf(const std::string& name, const Attrs& attrs = {});
  XmlWriter& end();
  std::string str() const;

  static std::string escape(const std::string& s);
  static std::string num(double v);

 private:
  void start(const std::string& name, const Attrs& attrs);
  std::string out_;
  std::vector<std::string> stack_;
};

}  // namespace gen
