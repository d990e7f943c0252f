/*
 * Builds behaviour definitions and their attributes from XML elements. readBehavior reads the
 * behaviour's own attributes, then hands each remaining child to readAttribute, passing its
 * attached-event flag as the hidden override. Only the missing-attribute text error of the
 * optional fields is absorbed; any other error, and an absent required field, propagates to the
 * caller.
 */
#include "engine/io/BehaviorReader.h"

#include "engine/io/DataValues.h"
#include "runtime/Error.h"

namespace com::quentyl::io {

using platform::XmlElement;

namespace {
// An optional attribute: empty when absent (the missing-attribute text error is the
// only error caught).
std::string optional(const XmlElement& xml, const char* name) {
  try {
    return xml.attribute(name);
  } catch (const rt::Error& e) {
    if (!e.isText()) throw;
    return {};
  }
}
}  // namespace

behavior::BehaviorPtr BehaviorReader::readBehavior(const XmlElement& xml) {
  int32_t id = DataValues::intAttribute(xml, "id");
  std::string name = xml.attribute("name");
  std::string classname = optional(xml, "class");
  // Only the exact text "true" counts, so an absent attribute reads as false.
  bool attached = optional(xml, "attachedevent") == "true";
  auto attributes = rt::makeStringMap();
  std::string type = xml.attribute("type");
  for (auto& child : xml.children()) {
    std::string n = child.name();
    // Children with these three names hold no attribute and are skipped; every other child must
    // have an "id", which becomes its key.
    if (n == "snippets" || n == "blocks" || n == "events") continue;
    std::string key = child.attribute("id");
    attributes->set(key, rt::Value(readAttribute(child, attached)));
  }
  return std::make_shared<behavior::Behavior>(rt::Value(), rt::Value(), id, name, classname, true, true, attributes,
                                              type, attached);
}

behavior::AttributePtr BehaviorReader::readAttribute(const XmlElement& xml, bool hidden) {
  int32_t id = DataValues::intAttribute(xml, "id");
  std::string fieldName = xml.attribute("name");
  std::string fullName = xml.attribute("fullname");
  bool isHidden = hidden ? true : DataValues::boolAttribute(xml, "hidden");
  std::string defaultValue = optional(xml, "defaultValue");
  // The attribute's type is its element name.
  return std::make_shared<behavior::Attribute>(id, fieldName, fullName, rt::Value(defaultValue), xml.name(), isHidden);
}

}  // namespace com::quentyl::io
