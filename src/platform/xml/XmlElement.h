#pragma once
// A read-only view of one element of a parsed XML document. Views are cheap to copy
// and keep their document alive. Required lookups raise text errors that name the
// element and what it lacks, which is how malformed game data is reported.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class XmlElement {
 public:
  // An empty view: no name, no attributes, no children.
  XmlElement() = default;

  explicit operator bool() const { return node_ != nullptr; }
  std::string name() const;
  // The attribute's text; raises "<element> is missing attribute <name>" when absent.
  std::string attribute(std::string_view name) const;
  bool hasAttribute(std::string_view name) const;
  // The child elements in document order; text, comments and the like are skipped.
  std::vector<XmlElement> children() const;
  // The first child element of that name; raises "<element> is missing element <name>"
  // when there is none.
  XmlElement child(std::string_view name) const;
  // The element's text content: one text node, or one CDATA section with nothing but
  // white space around it. Raises "<element> does not hold only text" for an element
  // that holds only white space or anything else.
  std::string text() const;

 private:
  friend class XmlDocument;
  XmlElement(std::shared_ptr<const void> document, void* node) : document_(std::move(document)), node_(node) {}

  std::shared_ptr<const void> document_;  // owns the parsed tree
  void* node_ = nullptr;                  // the parser's node, opaque outside the .cpp
};

}  // namespace platform
