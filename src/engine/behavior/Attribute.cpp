/*
 * Converts a behaviour attribute's stored value into what a script field receives, choosing the
 * conversion by the type name. Helpers read integers in two ways: parseInt takes hexadecimal and
 * gives nothing for a text without a number, and takeInt gives 0 instead. Resources are looked up
 * in Data::instance, and scenes in GameModel::instance. The result is cached in realValue, and a
 * cached null means the conversion runs again at the next call.
 */
#include "engine/behavior/Attribute.h"

#include <optional>

#include "engine/Data.h"
#include "engine/io/DataValues.h"
#include "engine/models/Font.h"
#include "engine/models/GameModel.h"
#include "engine/models/Sound.h"
#include "engine/models/actor/ActorType.h"
#include "runtime/List.h"

namespace com::quentyl::behavior {

namespace {

// "Parsed as an integer": the leading integer of the value's text (decimal, or
// hexadecimal after "0x"/"0X"); nothing when the text starts with no number.
std::optional<int32_t> parseInt(const rt::Value& v) {
  if (v.isInt()) return v.intValue();
  // A null value is read as empty text, so it gives nothing.
  return rt::leadingInt(v.isNull() ? std::string() : v.toString());
}

// "Taken as an integer": numbers as they are, text by its leading decimal integer, else 0.
int32_t takeInt(const rt::Value& v) {
  if (v.isNumber()) return v.toInt();
  return v.isString() ? rt::leadingInt(v.str(), false).value_or(0) : 0;
}

rt::Value orNull(std::optional<int32_t> v) { return v ? rt::Value(*v) : rt::Value(); }

std::string text(const rt::Value& v) { return v.isNull() ? std::string() : v.toString(); }

rt::Value color(const rt::Value& v) {
  std::string s = text(v);
  // An empty value gives opaque black.
  if (s.empty()) return rt::Value(static_cast<int32_t>(0xFF000000u));
  uint32_t part[4] = {0, 0, 0, 0};
  auto pieces = io::DataValues::splitList(s);
  for (size_t k = 0; k < 4 && k < pieces.size(); ++k) part[k] = static_cast<uint32_t>(rt::parseIntPrefix(pieces[k]));
  // Pieces are red, green, blue, alpha; missing ones count as 0, so [255, 0, 0, 255] gives
  // 0xFFFF0000 and three pieces give alpha 0.
  return rt::Value(static_cast<int32_t>((part[3] << 24) + (part[0] << 16) + (part[1] << 8) + part[2]));
}

// The resource of the value's id when it is of the class, else null.
rt::Value resource(const rt::Value& v, const rt::ClassInfo& cls) {
  std::string s = text(v);
  // Both the text "null" and empty text mean no resource.
  if (s == "null" || s.empty()) return {};
  auto data = Data::instance;
  if (!data || !data->resources) return {};
  // Resources are keyed by the leading decimal integer of the value, 0 when there is none.
  auto r = data->resources->get(takeInt(v)).object();
  return (r && r->classInfo().isA(cls)) ? rt::Value(r) : rt::Value();
}

}  // namespace

rt::Value Attribute::getRealValue() {
  // Only a non-null result is treated as cached.
  if (!realValue.isNull()) return realValue;
  const std::string& t = type;
  rt::Value out;
  if (t == "int" || t == "actorgroup") {
    out = orNull(parseInt(value));
  } else if (t == "float" || t == "number") {
    out = rt::Value(rt::parseFloatPrefix(text(value)));
  } else if (t == "bool" || t == "boolean") {
    out = rt::Value(text(value) == "true");
  } else if (t == "color") {
    out = color(value);
  } else if (t == "sound" || t == "actortype" || t == "font") {
    // A null value returns before caching, so it stays unconverted.
    if (value.isNull()) return {};
    const rt::ClassInfo& cls = t == "sound"       ? models::Sound::staticClass()
                               : t == "actortype" ? models::actor::ActorType::staticClass()
                                                  : models::Font::staticClass();
    out = resource(value, cls);
  } else if (t == "control" || t == "effect" || t == "animation" || t == "game-attribute" || t == "text") {
    out = value;
  } else if (t == "scene") {
    auto model = models::GameModel::instance;
    if (model) {
      auto it = model->scenes.find(takeInt(value));
      if (it != model->scenes.end()) out = rt::Value(it->second);
    }
  } else if (t == "list") {
    // An empty value gives a new empty list; otherwise the stored value is passed on unchanged.
    out = (value.isNull() || text(value).empty()) ? rt::Value(std::make_shared<rt::List>()) : value;
  } else if (t == "map") {
    out = (value.isNull() || text(value).empty()) ? rt::Value(rt::makeStringMap()) : value;
  } else if (t == "actor") {
    if (value.isNull()) return {};
    // Whatever parent holds is returned; it is null until Behavior sets it.
    out = text(value) == "thisactor" ? parent : orNull(parseInt(value));
  } else if (t == "joint" || t == "region") {
    if (value.isNull()) return {};
    out = orNull(parseInt(value));
  }
  // An unknown type leaves out null, so nothing is cached for it.
  realValue = out;
  return out;
}

RT_REFLECT(Attribute, "com.quentyl.behavior.Attribute", rt::Object) {
  c.field("ID", &Attribute::ID)
      .field("fieldName", &Attribute::fieldName)
      .field("fullName", &Attribute::fullName)
      .field("type", &Attribute::type)
      .field("defaultValue", &Attribute::defaultValue)
      .field("value", &Attribute::value)
      .field("realValue", &Attribute::realValue)
      .field("parent", &Attribute::parent)
      .field("hidden", &Attribute::hidden)
      .method("getRealValue", &Attribute::getRealValue);
}

}  // namespace com::quentyl::behavior
