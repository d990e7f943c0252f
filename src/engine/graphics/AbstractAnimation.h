#pragma once
// What every frame animation an actor can show offers: a display object that advances
// by elapsed milliseconds, reports and sets its frame, redraws its current frame when
// asked and draws it into the drawing interface.

#include <cstdint>
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "runtime/List.h"

namespace com::quentyl::graphics {

class G;

class AbstractAnimation : public platform::Sprite {
  RT_OBJECT(AbstractAnimation)
 public:
  virtual void update(double elapsed) = 0;
  // Asks the memory for what update reads, without waiting for it (see Engine::updateActors).
  virtual void prefetchUpdate() const {}
  virtual int32_t getCurrentFrame() = 0;
  virtual int32_t getNumFrames() = 0;
  virtual void setFrame(int32_t frame) = 0;
  virtual bool isFinished() = 0;
  virtual void reset() = 0;
  virtual bool needsBitmapUpdate() = 0;
  virtual void updateBitmap() = 0;
  // Angle in the tile drawing's unit (radians).
  virtual void draw(const std::shared_ptr<G>& g, double x, double y, double angle, double alpha) = 0;
  virtual rt::ListPtr getFrameDurations() = 0;
  virtual void setFrameDurations(int32_t time) = 0;
  virtual void setFrameDuration(int32_t frame, int32_t time) = 0;
  virtual platform::BitmapDataPtr getCurrentImage() = 0;
};

using AbstractAnimationPtr = std::shared_ptr<AbstractAnimation>;

}  // namespace com::quentyl::graphics
