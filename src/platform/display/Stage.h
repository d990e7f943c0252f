#pragma once
// The root of the display tree: its size in device pixels, alignment and scale mode
// (recorded for the application; the stage itself is never scaled), display state,
// frame rate, background colour and the pointer position. Frame and focus events
// are broadcast to every object of the tree that listens for them.

#include <functional>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

enum class StageAlign : uint8_t { None, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };
enum class StageScaleMode : uint8_t { ShowAll, NoScale, ExactFit, NoBorder };
enum class StageDisplayState : uint8_t { Normal, FullScreen, FullScreenInteractive };

class Stage : public DisplayObjectContainer {
  RT_OBJECT(Stage)
  Stage() = default;

  int32_t stageWidth() const { return width_; }
  int32_t stageHeight() const { return height_; }
  // Sets the size (the window's drawable size); dispatches "resize" when it changed.
  void setSize(int32_t width, int32_t height);

  StageAlign align() const { return align_; }
  void setAlign(StageAlign a) { align_ = a; }
  StageScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(StageScaleMode m) { scaleMode_ = m; }
  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps) { frameRate_ = fps; }
  uint32_t color() const { return color_; }
  void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFF; }

  StageDisplayState displayState() const { return displayState_; }
  // Records the state and asks the handler (the window's owner) to apply it.
  void setDisplayState(StageDisplayState s);
  void setDisplayStateHandler(std::function<void(StageDisplayState)> h) { displayStateHandler_ = std::move(h); }

  // The pointer position in stage pixels, kept up to date by the application.
  double mouseX() const { return mouseX_; }
  double mouseY() const { return mouseY_; }
  void setMousePosition(double x, double y) {
    mouseX_ = x;
    mouseY_ = y;
  }

  // The object a mouse event at the stage point goes to: the topmost visible object
  // whose content bounds hold the point (inside every scroll rectangle above it),
  // replaced by its highest ancestor that keeps mouse events from its children, then
  // by its nearest ancestor that takes mouse events; the stage when nothing else.
  DisplayObjectPtr hitTarget(double stageX, double stageY);

  // Dispatches a fresh event of the type to every object of the tree that listens
  // for it (the stage first, then the tree in display order).
  void broadcast(const std::string& type);

 private:
  int32_t width_ = 0, height_ = 0;
  StageAlign align_ = StageAlign::None;
  StageScaleMode scaleMode_ = StageScaleMode::ShowAll;
  StageDisplayState displayState_ = StageDisplayState::Normal;
  double frameRate_ = 60;
  uint32_t color_ = 0xFFFFFF;
  double mouseX_ = 0, mouseY_ = 0;
  std::function<void(StageDisplayState)> displayStateHandler_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace platform
