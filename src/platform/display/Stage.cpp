#include "platform/display/Stage.h"

namespace platform {

RT_REFLECT(Stage, "platform.display.Stage", DisplayObjectContainer) {
  c.property("stageWidth", &Stage::stageWidth, nullptr).property("stageHeight", &Stage::stageHeight, nullptr);
  c.property("frameRate", &Stage::frameRate, &Stage::setFrameRate);
  c.property("mouseX", &Stage::mouseX, nullptr).property("mouseY", &Stage::mouseY, nullptr);
  c.noFactory();
}

void Stage::setSize(int32_t width, int32_t height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  dispatchEvent(Event::make(Event::RESIZE));
}

void Stage::setDisplayState(StageDisplayState s) {
  displayState_ = s;
  if (displayStateHandler_) displayStateHandler_(s);
}

void Stage::broadcast(const std::string& type) {
  auto self = std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
  if (self) broadcastTo(self, type);
}

}  // namespace platform
