/*
 * Maps the lower-case blend names used in game data and scripts to display-list blend modes
 * through one lookup table. get looks a name up, and getValue, the only method exposed to scripts,
 * turns the result into the mode's text form or null.
 */
#include "engine/graphics/BlendModes.h"

namespace com::quentyl::graphics {

using platform::BlendMode;

const std::map<std::string, BlendMode>& BlendModes::stringBlendMap() {
  // Built once, on the first call, as a function-local static, so every caller shares the one map.
  static const std::map<std::string, BlendMode> map = {
      {"add", BlendMode::Add},           {"alpha", BlendMode::Alpha},
      {"darken", BlendMode::Darken},     {"difference", BlendMode::Difference},
      {"erase", BlendMode::Erase},       {"hardlight", BlendMode::HardLight},
      {"invert", BlendMode::Invert},     {"lighten", BlendMode::Lighten},
      {"multiply", BlendMode::Multiply}, {"normal", BlendMode::Normal},
      {"overlay", BlendMode::Overlay},   {"screen", BlendMode::Screen},
      {"subtract", BlendMode::Subtract},
  };
  return map;
}

std::optional<BlendMode> BlendModes::get(const std::string& name) {
  auto& map = stringBlendMap();
  auto found = map.find(name);
  // The lookup is exact and case-sensitive, so "Add" or " add" yields no mode.
  if (found == map.end()) return std::nullopt;
  return found->second;
}

rt::Value BlendModes::getValue(const std::string& name) {
  auto mode = get(name);
  return mode ? rt::Value(platform::blendModeText(*mode)) : rt::Value();
}

RT_REFLECT(BlendModes, "com.quentyl.graphics.BlendModes", rt::Object) { c.staticMethod("get", &BlendModes::getValue); }

}  // namespace com::quentyl::graphics
