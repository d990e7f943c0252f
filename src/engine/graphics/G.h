#pragma once
// The drawing interface handed to when-drawing listeners: the engine points it at an
// actor's layer overlay or at the transition layer before each call.
//
// For now it carries the target and origin the draw pass sets and the settings it
// resets; the drawing operations (shapes, text, images) come with the graphics support.

#include <cstdint>

#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "runtime/Reflect.h"

namespace com::quentyl::graphics {

class G : public rt::Object {
  RT_OBJECT(G)
 public:
  // scaleX and scaleY start as Engine.SCALE.
  G();

  virtual void resetGraphicsSettings();

  platform::GraphicsPtr graphics;
  platform::SpritePtr canvas;
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  bool drawActor = false;
  rt::Value actor;
  double alpha = 1;
  double strokeSize = 0;
  int32_t fillColor = 0;
  int32_t strokeColor = 0;
  rt::Value font;
};

using GPtr = std::shared_ptr<G>;

}  // namespace com::quentyl::graphics
