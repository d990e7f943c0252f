/*
 * Reads elements of a parsed tree through opaque node handles. A missing required attribute, child
 * or text becomes a text error that starts with the element's name. Child views copy their
 * parent's document pointer, so the tree stays alive while any view does.
 */
#include "platform/xml/XmlElement.h"

#include "platform/xml/XmlNode.h"
#include "runtime/Error.h"

namespace platform {

std::string XmlElement::name() const { return toNode(node_).name(); }

std::string XmlElement::attribute(std::string_view name) const {
  // The copy gives the parser a null-terminated name, which a string_view does not promise.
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

namespace {
bool blank(const char* s) {
  for (; *s; ++s)
    if (*s != ' ' && *s != '\t' && *s != '\n' && *s != '\r') return false;
  return true;
}
}  // namespace

// Blank text and CDATA children are skipped, and any other child, such as a comment or an element,
// makes the call fail. Example: spaces, a CDATA section holding "x", then spaces returns "x",
// while text followed by a non-blank CDATA section counts two and fails.
std::string XmlElement::text() const {
  pugi::xml_node only;
  int texts = 0, sections = 0;
  bool other = false;
  for (pugi::xml_node c : toNode(node_).children()) {
    if (c.type() == pugi::node_pcdata) {
      if (blank(c.value())) continue;
      ++texts;
      only = c;
    } else if (c.type() == pugi::node_cdata) {
      if (blank(c.value())) continue;
      ++sections;
      only = c;
    } else {
      other = true;
    }
  }
  if (other || texts + sections != 1) rt::throwText(name() + " does not hold only text");
  return only.value();
}

}  // namespace platform
