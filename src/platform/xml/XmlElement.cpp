#include "platform/xml/XmlElement.h"

#include "platform/xml/XmlNode.h"
#include "runtime/Error.h"

namespace platform {

std::string XmlElement::name() const { return toNode(node_).name(); }

std::string XmlElement::attribute(std::string_view name) const {
  std::string key(name);
  pugi::xml_attribute a = toNode(node_).attribute(key.c_str());
  if (!a) rt::throwText(this->name() + " is missing attribute " + key);
  return a.value();
}

bool XmlElement::hasAttribute(std::string_view name) const {
  std::string key(name);
  return static_cast<bool>(toNode(node_).attribute(key.c_str()));
}

std::vector<XmlElement> XmlElement::children() const {
  std::vector<XmlElement> out;
  for (pugi::xml_node c : toNode(node_).children())
    if (c.type() == pugi::node_element) out.push_back(XmlElement(document_, toHandle(c)));
  return out;
}

XmlElement XmlElement::child(std::string_view name) const {
  std::string key(name);
  pugi::xml_node c = toNode(node_).child(key.c_str());
  if (!c) rt::throwText(this->name() + " is missing element " + key);
  return XmlElement(document_, toHandle(c));
}

}  // namespace platform
