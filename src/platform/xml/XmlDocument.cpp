/*
 * Parses XML text into a tree that every element view taken from it shares, so views outlive the
 * XmlDocument. A parse failure becomes a text error with a line and column worked out from the
 * parser's byte offset. parseAsset fetches the text first and sorts failures into missing and
 * malformed files before parsing.
 */
#include "platform/xml/XmlDocument.h"

#include <algorithm>
#include <string>

#include "platform/assets/Assets.h"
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

XmlDocument XmlDocument::parseAsset(const std::string& id) {
  if (!Assets::exists(id, AssetType::TEXT)) rt::throwText("Missing file " + id + ": it is not in the asset manifest");
  std::string text = Assets::getText(id);
  if (text.empty()) {
    // No text: either the file is gone (or unreadable), or it holds nothing.
    if (!Assets::getBytes(id)) rt::throwText("Missing file " + id + ": cannot read " + Assets::getPath(id));
    rt::throwText("Malformed file " + id + ": it is empty");
  }
  return parse(text, id);
}

XmlElement XmlDocument::root() const {
  // The tree is held as shared_ptr<const void>, so the view owns the document without seeing the
  // parser's type.
  return XmlElement(std::shared_ptr<const void>(tree_), toHandle(tree_->doc.document_element()));
}

}  // namespace platform
