/*
 * Reads the project settings by name as statics of the tables class through the runtime registry,
 * raising a text error when a name is missing. A setting can also be overridden for a while: the
 * first override keeps the setting's value, and clearing writes every kept value back and then
 * forgets them.
 */
#include "engine/GameConfig.h"

#include <map>

#include "runtime/ClassInfo.h"
#include "runtime/Error.h"

namespace com::quentyl {

namespace {

// The values the overridden settings had before their first override.
std::map<std::string, rt::Value, std::less<>>& originals() {
  static std::map<std::string, rt::Value, std::less<>> map;
  return map;
}

const rt::StaticInfo& setting(std::string_view name) {
  const rt::ClassInfo* tables = rt::registry::find(GameConfig::TABLES_CLASS);
  const rt::StaticInfo* s = tables ? tables->staticField(name) : nullptr;
  if (!s) rt::throwText("No project setting " + std::string(name) + " in " + GameConfig::TABLES_CLASS);
  return *s;
}

}  // namespace

rt::Value GameConfig::get(std::string_view name) { return setting(name).get(); }

void GameConfig::setOverride(const std::string& name, rt::Value value) {
  const rt::StaticInfo& s = setting(name);
  if (!s.set) rt::throwText("The project setting " + name + " cannot be changed");
  // try_emplace keeps only the first value, so two overrides before a clear still restore the
  // setting's value from before the first one.
  originals().try_emplace(name, s.get());
  s.set(value);
}

void GameConfig::clearOverrides() {
  for (auto& [name, value] : originals()) setting(name).set(value);
  originals().clear();
}

}  // namespace com::quentyl
