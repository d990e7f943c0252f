#include "engine/GameConfig.h"

#include <map>

#include "runtime/ClassInfo.h"

namespace com::quentyl {

namespace {
std::map<std::string, rt::Value, std::less<>>& overrides() {
  static std::map<std::string, rt::Value, std::less<>> map;
  return map;
}
}  // namespace

rt::Value GameConfig::get(std::string_view name) {
  auto& o = overrides();
  if (auto it = o.find(name); it != o.end()) return it->second;
  const rt::ClassInfo* tables = rt::registry::find(TABLES_CLASS);
  if (!tables) return {};
  const rt::StaticInfo* s = tables->staticField(name);
  return s ? s->get() : rt::Value();
}

double GameConfig::number(std::string_view name, double fallback) {
  rt::Value v = get(name);
  return v.isNull() ? fallback : v.toFloat();
}

int32_t GameConfig::integer(std::string_view name, int32_t fallback) {
  rt::Value v = get(name);
  return v.isNull() ? fallback : v.toInt();
}

bool GameConfig::flag(std::string_view name, bool fallback) {
  rt::Value v = get(name);
  return v.isNull() ? fallback : v.toBool();
}

void GameConfig::setOverride(const std::string& name, rt::Value value) { overrides()[name] = std::move(value); }

void GameConfig::clearOverrides() { overrides().clear(); }

}  // namespace com::quentyl
