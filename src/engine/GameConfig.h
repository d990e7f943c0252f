#pragma once
// The settings of the project tables that the engine reads (stage size, drawing scale,
// first scene, physics mode, window and drawing switches). They are the statics of the
// class "scripts.MyAssets", read by name, so the engine needs nothing of the layer that
// generates the tables, and the start road, which reads them directly, sees the same
// values. An override writes the static itself until the overrides are cleared, which
// restores the values the tables had.

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Value.h"

namespace com::quentyl {

class GameConfig {
 public:
  static constexpr const char* TABLES_CLASS = "scripts.MyAssets";

  // The tables' static; raises a text error when the tables have no such setting.
  static rt::Value get(std::string_view name);

  static double stageWidth() { return get("stageWidth").toFloat(); }
  static double stageHeight() { return get("stageHeight").toFloat(); }
  static double gameScale() { return get("gameScale").toFloat(); }
  static int32_t initSceneID() { return get("initSceneID").toInt(); }
  static int32_t physicsMode() { return get("physicsMode").toInt(); }
  static bool startInFullScreen() { return get("startInFullScreen").toBool(); }
  static bool debugDraw() { return get("debugDraw").toBool(); }
  static bool landscape() { return get("landscape").toBool(); }
  static bool showConsole() { return get("showConsole").toBool(); }
  static bool pixelsnap() { return get("pixelsnap").toBool(); }
  static bool antialias() { return get("antialias").toBool(); }

  // Writes the setting (raising a text error for one the tables do not have), keeping
  // the value it had before the first override.
  static void setOverride(const std::string& name, rt::Value value);
  // Gives every overridden setting back the value it had before.
  static void clearOverrides();
};

}  // namespace com::quentyl
