#include "engine/models/SoundChannel.h"

namespace com::quentyl::models {

RT_REFLECT(SoundChannel, "com.quentyl.models.SoundChannel", rt::Object) {
  c.field("channelNum", &SoundChannel::channelNum)
      .field("currentSound", &SoundChannel::currentSound)
      .field("currentClip", &SoundChannel::currentClip)
      .field("volume", &SoundChannel::volume)
      .staticField("masterVolume", &SoundChannel::masterVolume);
}

}  // namespace com::quentyl::models
