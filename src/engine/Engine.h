#pragma once
// The engine: for now the statics that the game data readers and the screen scaling
// use, and a constructor standing in for the engine's start, which records how the
// root is scaled and placed. Scene control and the frame loop extend this class.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "runtime/List.h"
#include "runtime/OrderedMap.h"

namespace com::quentyl {

class Engine {
 public:
  // Records the root's scale and position (set by screen scaling), with which input
  // maps mouse positions, and turns the root's own mouse handling off.
  explicit Engine(std::shared_ptr<platform::DisplayObjectContainer> root);

  // The one engine, once created.
  static inline std::shared_ptr<Engine> engine;

  // Pixels per physics unit.
  static inline double physicsScale = 10.0;
  // Physics is off (the project's physics mode 1).
  static inline bool NO_PHYSICS = false;
  // The drawing scale and the image set folder, chosen by screen scaling.
  static inline double SCALE = 1.0;
  static inline std::string IMG_BASE = "";
  // The stage the engine listens to, set by screen scaling.
  static inline std::shared_ptr<platform::Stage> stage;
  // Device classes recognised by screen scaling from the screen size.
  static inline bool isStandardIOS = false;
  static inline bool isExtendedIOS = false;
  static inline bool isIPhone6 = false;
  static inline bool isIPhone6Plus = false;
  static inline bool isTabletIOS = false;
  // The root's current scale, its scale without zoom, and its position in pixels.
  static inline double screenScaleX = 0, screenScaleY = 0;
  static inline double originalScaleX = 0, originalScaleY = 0;
  static inline int32_t screenOffsetX = 0, screenOffsetY = 0;

  // The internal controls for the shift and control keys.
  static inline const std::string INTERNAL_SHIFT = "iSHIFT";
  static inline const std::string INTERNAL_CTRL = "iCTRL";

  // Walk a listener list, calling each function with the values and the list itself.
  // A function may remove itself without making the walk skip the next one; a text
  // error is traced and the walk goes on; any other error leaves the walk.
  static void invokeListeners(const rt::ListPtr& list);
  static void invokeListeners2(const rt::ListPtr& list, const rt::Value& a);
  static void invokeListeners3(const rt::ListPtr& list, const rt::Value& a, const rt::Value& b);

  static double toPhysicalUnits(double v) { return v / physicsScale; }
  static double toPixelUnits(double v) { return v * physicsScale; }

  std::shared_ptr<platform::DisplayObjectContainer> root;
  // Whether the window is in full screen (the project's start setting).
  bool isFullScreen = false;

  // Set once the current step has polled its key-state listeners.
  bool keyPollOccurred = false;
  // Listener lists that input calls: key-state listeners by control name, any key,
  // any gamepad control, swipes and touches.
  rt::StringMapPtr whenKeyPressedListeners = rt::makeStringMap();
  rt::ListPtr whenAnyKeyPressedListeners = std::make_shared<rt::List>();
  rt::ListPtr whenAnyKeyReleasedListeners = std::make_shared<rt::List>();
  rt::ListPtr whenAnyGamepadPressedListeners = std::make_shared<rt::List>();
  rt::ListPtr whenAnyGamepadReleasedListeners = std::make_shared<rt::List>();
  rt::ListPtr whenSwipedListeners = std::make_shared<rt::List>();
  rt::ListPtr whenMTStartListeners = std::make_shared<rt::List>();
  rt::ListPtr whenMTDragListeners = std::make_shared<rt::List>();
  rt::ListPtr whenMTEndListeners = std::make_shared<rt::List>();
};

}  // namespace com::quentyl
