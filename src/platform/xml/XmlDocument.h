#pragma once
// A parsed XML document. The parser stays behind this interface: only the platform's
// source files see it.

#include <memory>
#include <string>
#include <string_view>

#include "platform/xml/XmlElement.h"

namespace platform {

class XmlDocument {
 public:
  // Parses a text. A malformed text raises a text error that names the source (when
  // given), the problem and its line and column.
  static XmlDocument parse(std::string_view text, std::string_view sourceName = {});
  // Fetches the text asset of that id through the asset registry and parses it. The
  // text error names the asset and tells a missing file (not in the asset manifest, or
  // its file cannot be read) from a malformed one (empty, or not well-formed XML).
  static XmlDocument parseAsset(const std::string& id);

  // The document element.
  XmlElement root() const;

 private:
  struct Tree;
  explicit XmlDocument(std::shared_ptr<Tree> tree) : tree_(std::move(tree)) {}
  std::shared_ptr<Tree> tree_;
};

}  // namespace platform
