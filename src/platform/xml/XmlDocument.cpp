#include "platform/xml/XmlDocument.h"

#include <algorithm>
#include <string>

#include "platform/xml/XmlNode.h"
#include "runtime/Error.h"

namespace platform {

namespace {
// Line and column (from 1) of a byte offset into the text.
std::string position(std::string_view text, ptrdiff_t offset) {
  size_t end = offset < 0 ? 0 : std::min(static_cast<size_t>(offset), text.size());
  size_t line = 1, column = 1;
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}
}  // namespace

XmlDocument XmlDocument::parse(std::string_view text, std::string_view sourceName) {
  auto tree = std::make_shared<Tree>();
  pugi::xml_parse_result result = tree->doc.load_buffer(text.data(), text.size());
  if (!result) {
    std::string where = sourceName.empty() ? std::string() : " in " + std::string(sourceName);
    rt::throwText("XML parse error" + where + ": " + result.description() + " at " + position(text, result.offset));
  }
  return XmlDocument(std::move(tree));
}

XmlElement XmlDocument::root() const {
  return XmlElement(std::shared_ptr<const void>(tree_), toHandle(tree_->doc.document_element()));
}

}  // namespace platform
