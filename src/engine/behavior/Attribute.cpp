#include "engine/behavior/Attribute.h"

#include <cctype>
#include <optional>

#include "engine/Data.h"
#include "engine/models/Font.h"
#include "engine/models/GameModel.h"
#include "engine/models/Sound.h"
#include "engine/models/actor/ActorType.h"
#include "runtime/List.h"

namespace com::quentyl::behavior {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The leading integer of the text (decimal, or hexadecimal after "0x"/"0X"); nothing
// when the text starts with no number.
std::optional<int32_t> parseInt(const rt::Value& v) {
  if (v.isInt()) return v.intValue();
  std::string s = v.isNull() ? std::string() : v.toString();
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  size_t sign = (i < s.size() && (s[i] == '-' || s[i] == '+')) ? 1 : 0;
  size_t d = i + sign;
  bool hex = d + 1 < s.size() && s[d] == '0' && (s[d + 1] == 'x' || s[d + 1] == 'X');
  if (hex) {
    if (d + 2 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[d + 2]))) return 0;
  } else if (d >= s.size() || !isDigit(s[d])) {
    return std::nullopt;
  }
  return rt::parseIntPrefix(s);
}

// A plain integer: numbers as they are, text by its leading decimal integer, else 0.
int32_t takeInt(const rt::Value& v) {
  if (v.isNumber()) return v.toInt();
  if (!v.isString()) return 0;
  const std::string& s = v.str();
  size_t i = 0;
  bool neg = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
  uint32_t n = 0;
  for (; i < s.size() && isDigit(s[i]); ++i) n = n * 10u + static_cast<uint32_t>(s[i] - '0');
  return static_cast<int32_t>(neg ? 0u - n : n);
}

rt::Value orNull(std::optional<int32_t> v) { return v ? rt::Value(*v) : rt::Value(); }

std::string text(const rt::Value& v) { return v.isNull() ? std::string() : v.toString(); }

rt::Value color(const rt::Value& v) {
  std::string s = text(v);
  if (s.empty()) return rt::Value(static_cast<int32_t>(0xFF000000u));
  uint32_t part[4] = {0, 0, 0, 0};
  size_t start = 0;
  for (int k = 0; k < 4 && start <= s.size(); ++k) {
    size_t end = s.find(',', start);
    std::string piece = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
    part[k] = static_cast<uint32_t>(parseInt(rt::Value(piece)).value_or(0));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return rt::Value(static_cast<int32_t>((part[3] << 24) + (part[0] << 16) + (part[1] << 8) + part[2]));
}

// The resource of the value's id when it is of the class, else null.
rt::Value resource(const rt::Value& v, const rt::ClassInfo& cls) {
  std::string s = text(v);
  if (s == "null" || s.empty()) return {};
  auto data = Data::instance;
  if (!data || !data->resources) return {};
  auto r = data->resources->get(takeInt(v)).object();
  return (r && r->classInfo().isA(cls)) ? rt::Value(r) : rt::Value();
}

}  // namespace

rt::Value Attribute::getRealValue() {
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
    out = (value.isNull() || text(value).empty()) ? rt::Value(std::make_shared<rt::List>()) : value;
  } else if (t == "map") {
    out = (value.isNull() || text(value).empty()) ? rt::Value(rt::makeStringMap()) : value;
  } else if (t == "actor") {
    if (value.isNull()) return {};
    out = text(value) == "thisactor" ? parent : orNull(parseInt(value));
  } else if (t == "joint" || t == "region") {
    if (value.isNull()) return {};
    out = orNull(parseInt(value));
  }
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
