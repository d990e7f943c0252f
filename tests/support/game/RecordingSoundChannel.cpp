/*
 * Each channel operation passes through recorded(), which logs its name, the channel, the sound
 * id, an amount and the time, and then runs the base SoundChannel body. A depth count keeps only
 * the outermost call, so any operation one call makes on the same channel adds no entry.
 */
#include "support/game/RecordingSoundChannel.h"

#include "engine/models/Sound.h"

namespace game_testing {

using com::quentyl::models::Sound;

namespace {
// A missing clip is recorded as sound -1.
int32_t idOf(const std::shared_ptr<Sound>& clip) { return clip ? clip->ID : -1; }
}  // namespace

platform::SoundChannelPtr RecordingSoundChannel::playSound(const std::shared_ptr<Sound>& clip) {
  // Play and loop carry no amount, so it is recorded as 0.
  return recorded("play", idOf(clip), 0, [&] { return SoundChannel::playSound(clip); });
}

platform::SoundChannelPtr RecordingSoundChannel::loopSound(const std::shared_ptr<Sound>& clip) {
  return recorded("loop", idOf(clip), 0, [&] { return SoundChannel::loopSound(clip); });
}

void RecordingSoundChannel::setPause(bool pause) {
  recorded(pause ? "pause" : "resume", -1, 0, [&] { SoundChannel::setPause(pause); });
}

void RecordingSoundChannel::stopSound() {
  recorded("stop", -1, 0, [&] { SoundChannel::stopSound(); });
}

void RecordingSoundChannel::fadeInSound(double seconds) {
  // Fades record their length in seconds as the amount, and setVolume records the new volume.
  recorded("fadeIn", -1, seconds, [&] { SoundChannel::fadeInSound(seconds); });
}

void RecordingSoundChannel::fadeOutSound(double seconds) {
  recorded("fadeOut", -1, seconds, [&] { SoundChannel::fadeOutSound(seconds); });
}

void RecordingSoundChannel::setVolume(double v) {
  recorded("volume", -1, v, [&] { SoundChannel::setVolume(v); });
}

// With no transform, the volume is 0.
double RecordingSoundChannel::audibleVolume() const { return transform ? transform->volume : 0; }

}  // namespace game_testing
