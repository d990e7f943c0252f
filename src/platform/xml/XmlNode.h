#pragma once
// Private to the XML sources: the parsed tree behind XmlDocument and the conversion
// between element views and the parser's nodes.

#include <pugixml.hpp>

#include "platform/xml/XmlDocument.h"

namespace platform {

struct XmlDocument::Tree {
  pugi::xml_document doc;
};

inline pugi::xml_node toNode(void* handle) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(handle)); }
inline void* toHandle(pugi::xml_node node) { return node.internal_object(); }

}  // namespace platform
