#pragma once
// One of the engine's 32 playback channels. For now it keeps which sound it plays
// (a channel with no current sound is free); playing, looping, pausing, fading and
// volume join it with the sound playback.

#include <cstdint>

#include "runtime/Reflect.h"

namespace com::quentyl {
class Engine;
}

namespace com::quentyl::models {

class SoundChannel : public rt::Object {
  RT_OBJECT(SoundChannel)
 public:
  SoundChannel() = default;
  SoundChannel(Engine* engine_, int32_t channelNum_) : engine(engine_), channelNum(channelNum_) {}

  static inline double masterVolume = 1;

  Engine* engine = nullptr;
  int32_t channelNum = 0;
  // The Sound resource playing (null when the channel is free), and the sound whose
  // listeners hear of its end.
  rt::Value currentSound;
  rt::Value currentClip;
  double volume = 1;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

}  // namespace com::quentyl::models
