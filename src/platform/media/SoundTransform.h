#pragma once
// Volume and pan applied to a sound's playback: volume 0 is silent, 1 full (no upper
// limit); pan runs from -1 (left) to 1 (right).

#include "runtime/Reflect.h"

namespace platform {

class SoundTransform : public rt::Object {
  RT_OBJECT(SoundTransform)
 public:
  SoundTransform() = default;
  SoundTransform(double volume_, double pan_) : volume(volume_), pan(pan_) {}

  double volume = 1;
  double pan = 0;
};

using SoundTransformPtr = std::shared_ptr<SoundTransform>;

}  // namespace platform
