#pragma once
// The engine's statics that the game data readers use: units and the image set. The
// engine itself (scene control, the frame loop) extends this class.

#include <string>

namespace com::quentyl {

class Engine {
 public:
  // Pixels per physics unit.
  static inline double physicsScale = 10.0;
  // Physics is off (the project's physics mode 1).
  static inline bool NO_PHYSICS = false;
  // The drawing scale and the image set folder, chosen by screen scaling.
  static inline double SCALE = 1.0;
  static inline std::string IMG_BASE = "";

  static double toPhysicalUnits(double v) { return v / physicsScale; }
  static double toPixelUnits(double v) { return v * physicsScale; }
};

}  // namespace com::quentyl
