/*
 * Turns an "actor" element into an ActorType: body attributes go into a physics body definition,
 * and enabled snippets become BehaviorInstances keyed by their id text. A snippet value is its
 * "val" text unless the child has children and list kind 1 or 2, when it becomes a list or map
 * read by readList or readMap. Those read each entry through entryValue by its lower-cased element
 * name, skipping unknown names. The event snippet id adds one more behaviour, with no values.
 */
#include "engine/io/ActorTypeReader.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/io/DataValues.h"
#include "engine/models/actor/ActorType.h"
#include "engine/physics/B2BodyDef.h"

namespace com::quentyl::io {

using platform::XmlElement;

namespace {

std::string lower(std::string s) {
  // The cast to unsigned char keeps std::tolower defined for bytes above 127.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The value of one list or map entry by its (lower-cased) element name; nothing for
// other names. Nested lists and maps hold their entries' "value" texts.
std::optional<rt::Value> entryValue(const XmlElement& entry, const std::string& type) {
  if (type == "number") return rt::Value(DataValues::realAttribute(entry, "value"));
  if (type == "text") return rt::Value(entry.attribute("value"));
  if (type == "bool" || type == "boolean") return rt::Value(DataValues::boolAttribute(entry, "value"));
  if (type == "list") {
    auto list = std::make_shared<rt::List>();
    for (auto& item : entry.children()) {
      std::string value = item.attribute("value");
      // Entries go in by their "order" attribute, not by their place in the XML.
      list->insert(DataValues::intAttribute(item, "order"), rt::Value(value));
    }
    return rt::Value(list);
  }
  if (type == "map") {
    auto map = rt::makeStringMap();
    for (auto& item : entry.children()) {
      std::string value = item.attribute("value");
      map->set(item.attribute("key"), rt::Value(value));
    }
    return rt::Value(map);
  }
  return std::nullopt;
}

}  // namespace

models::ResourcePtr ActorTypeReader::read(int32_t ID, int32_t atlasID, const std::string&, const std::string& name,
                                          const XmlElement& xml) {
  auto body = std::make_shared<physics::B2BodyDef>();
  auto& def = body->def;
  def.fixedRotation = DataValues::boolAttribute(xml, "fixedrot");
  std::string bodyType = xml.attribute("bodytype");
  // "0" is static, "1" kinematic; any other text, missing included, is dynamic.
  def.type = bodyType == "0" ? b2_staticBody : bodyType == "1" ? b2_kinematicBody : b2_dynamicBody;
  def.linearDamping = static_cast<float>(DataValues::realAttribute(xml, "ldamp"));
  def.angularDamping = static_cast<float>(DataValues::realAttribute(xml, "adamp"));
  body->friction = DataValues::realAttribute(xml, "fric");
  body->bounciness = DataValues::realAttribute(xml, "rest");
  body->mass = DataValues::realAttribute(xml, "mass");
  body->aMass = DataValues::realAttribute(xml, "inertia");
  // Sleep is off and every body starts awake and enabled, whatever the XML says.
  def.allowSleep = false;
  def.awake = true;
  def.enabled = true;
  body->ignoreGravity = DataValues::boolAttribute(xml, "ignoreg");
  def.bullet = DataValues::boolAttribute(xml, "continuous");
  int32_t sprite = DataValues::intAttribute(xml, "sprite");
  int32_t gid = DataValues::intAttribute(xml, "gid");
  int32_t physicsMode = DataValues::intAttribute(xml, "physicsMode");
  bool autoScale = DataValues::boolAttribute(xml, "ascale");
  bool pausable = DataValues::boolAttribute(xml, "pausable");
  // The type's flag is also true for static and kinematic bodies, while body->ignoreGravity keeps
  // only the XML flag.
  bool ignoreGravity = body->ignoreGravity || def.type != b2_dynamicBody;
  auto values = readBehaviors(xml.child("snippets"));
  std::string event = xml.attribute("eventsnippetid");
  if (!event.empty()) {
    // A negative number adds no behaviour; the key is the id text as written.
    int32_t n = DataValues::toInt(event);
    if (n >= 0) values->set(event, rt::Value(std::make_shared<behavior::BehaviorInstance>(n, rt::makeStringMap())));
  }
  return std::make_shared<models::actor::ActorType>(ID, atlasID, name, gid, sprite, values, body, physicsMode,
                                                    autoScale, pausable, ignoreGravity);
}

rt::StringMapPtr ActorTypeReader::readBehaviors(const XmlElement& xml) {
  auto map = rt::makeStringMap();
  for (auto& child : xml.children()) {
    // A snippet without an enabled attribute that reads true is left out.
    if (!DataValues::boolAttribute(child, "enabled")) continue;
    map->set(child.attribute("id"), rt::Value(readBehavior(child)));
  }
  return map;
}

behavior::BehaviorInstancePtr ActorTypeReader::readBehavior(const XmlElement& xml) {
  int32_t id = DataValues::intAttribute(xml, "id");
  auto values = rt::makeStringMap();
  for (auto& child : xml.children()) {
    std::string key = child.attribute("id");
    // The "val" text is stored first, so it stays the value when the child has no children or a
    // list kind other than 1 or 2.
    values->set(key, rt::Value(child.attribute("val")));
    if (child.children().empty()) continue;
    int32_t kind = DataValues::intAttribute(child, "list");
    if (kind == 1)
      values->set(key, rt::Value(readList(child)));
    else if (kind == 2)
      values->set(key, rt::Value(readMap(child)));
  }
  return std::make_shared<behavior::BehaviorInstance>(id, values);
}

rt::ListPtr ActorTypeReader::readList(const XmlElement& xml) {
  auto list = std::make_shared<rt::List>();
  for (auto& entry : xml.children()) {
    int32_t order = DataValues::intAttribute(entry, "order");
    // Lower-casing lets "Number" and "number" both match; entries of any other name are skipped.
    if (auto v = entryValue(entry, lower(entry.name()))) list->insert(order, *v);
  }
  return list;
}

rt::StringMapPtr ActorTypeReader::readMap(const XmlElement& xml) {
  auto map = rt::makeStringMap();
  for (auto& entry : xml.children()) {
    std::string key = entry.attribute("key");
    // Keys come from each entry's "key" attribute; entries of unknown names add nothing.
    if (auto v = entryValue(entry, lower(entry.name()))) map->set(key, *v);
  }
  return map;
}

}  // namespace com::quentyl::io
