#pragma once
// The game's root display object. Once on the stage it switches to full screen when
// the project tables say so, chooses the drawing scale (initScreen) and creates the
// engine with itself as the engine's root.

#include <optional>

#include "platform/display/Sprite.h"
#include "platform/events/KeyboardEvent.h"

namespace app {

class Universal : public platform::Sprite {
  RT_OBJECT(Universal)
 public:
  // Listens for its own added-to-stage event.
  Universal();

  // Sets the stage's alignment and scale mode and adds a new Universal to the display
  // root of the running application.
  static void main();

  virtual void onAdded(platform::EventPtr event);
  // The one-time set-up: full screen, screen scaling, the engine.
  virtual void init();
  virtual void onKeyDown(platform::KeyboardEventPtr event);
  virtual void initServices();
  // Screen scaling: chooses Engine.SCALE and Engine.IMG_BASE and scales, places and
  // clips this object for the screen (or for the window when not full screen). An
  // absent argument counts as false. Traces each decision.
  virtual void initScreen(std::optional<bool> fullScreen = std::nullopt);

 private:
  // The fitting algorithms of a full-screen start that did not stretch; may replace
  // the logical stage size that initScreen restores at its end.
  void fitToScreen(double screenWidth, double screenHeight, int32_t& savedWidth, int32_t& savedHeight);
};

using UniversalPtr = std::shared_ptr<Universal>;

}  // namespace app
