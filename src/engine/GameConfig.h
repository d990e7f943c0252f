#pragma once
// The settings of the project tables that the engine reads (stage size, drawing scale,
// first scene, physics mode, window and drawing switches). They are read by name from
// the statics of the class "scripts.MyAssets", so the engine needs nothing of the
// layer that generates the tables; a setting the tables do not hold takes the value of
// this game. Tests may override single settings.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Value.h"

namespace com::quentyl {

class GameConfig {
 public:
  static constexpr const char* TABLES_CLASS = "scripts.MyAssets";

  // The override, else the tables' static, else null.
  static rt::Value get(std::string_view name);
  static double number(std::string_view name, double fallback);
  static int32_t integer(std::string_view name, int32_t fallback);
  static bool flag(std::string_view name, bool fallback);

  static double stageWidth() { return number("stageWidth", 480); }
  static double stageHeight() { return number("stageHeight", 270); }
  static double gameScale() { return number("gameScale", 4); }
  static int32_t initSceneID() { return integer("initSceneID", 61); }
  static int32_t physicsMode() { return integer("physicsMode", 0); }
  static bool startInFullScreen() { return flag("startInFullScreen", true); }
  static bool debugDraw() { return flag("debugDraw", false); }
  static bool landscape() { return flag("landscape", true); }
  static bool showConsole() { return flag("showConsole", false); }
  static bool pixelsnap() { return flag("pixelsnap", false); }
  static bool antialias() { return flag("antialias", true); }

  static void setOverride(const std::string& name, rt::Value value);
  static void clearOverrides();
};

}  // namespace com::quentyl
