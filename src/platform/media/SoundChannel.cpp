/*
 * Tracks one playback: Ending until bound, Playing while bound to a mixer channel, then Stopped or
 * Ended. While Playing, the position comes from the bytes the mixer has counted for the binding.
 * release freezes the position into finalPosition_ and clears the binding, so later mixer calls
 * made with it do nothing.
 */
#include "platform/media/SoundChannel.h"

#include <algorithm>
#include <limits>

namespace platform {

SoundChannel::SoundChannel(PcmFormat format, size_t offset, size_t length, int32_t plays, const SoundTransform& t)
    : format_(format), offset_(offset), length_(length), plays_(std::max(1, plays)), volume_(t.volume), pan_(t.pan) {}

double SoundChannel::positionOfBytes(uint64_t mixed) const {
  double perMs = format_.bytesPerMs();
  if (perMs <= 0) return 0;
  uint64_t total = static_cast<uint64_t>(length_) * static_cast<uint64_t>(plays_);
  // With 4-byte frames at 44100 Hz (176.4 bytes/ms), length 88200, 2 plays and 100000 bytes mixed
  // gives within 11800, inside the second play. Once all plays are mixed, it stays at the end of
  // the range.
  uint64_t within = length_ == 0 || mixed >= total ? length_ : mixed % length_;
  return static_cast<double>(offset_ + within) / perMs;
}

double SoundChannel::getPosition() const {
  switch (state_) {
    case State::Playing: {
      auto* mixer = AudioMixer::current();
      return positionOfBytes(mixer ? mixer->mixedBytes(binding_) : 0);
    }
    case State::Ending: return positionOfBytes(0);
    default: return finalPosition_;
  }
}

SoundTransformPtr SoundChannel::getSoundTransform() const { return std::make_shared<SoundTransform>(volume_, pan_); }

void SoundChannel::setSoundTransform(const SoundTransformPtr& t) {
  if (!t) return;
  volume_ = t->volume;
  pan_ = t->pan;
  if (state_ != State::Playing) return;
  if (auto* mixer = AudioMixer::current()) mixer->setVolume(binding_, volume_, pan_);
}

void SoundChannel::release(State s) {
  // Ending by itself always reports the end of the range, since the maximum count takes the mixed
  // >= total branch. A stop keeps the current position, read before binding_ is cleared.
  finalPosition_ = s == State::Ended ? positionOfBytes(std::numeric_limits<uint64_t>::max()) : getPosition();
  state_ = s;
  binding_ = {};
}

void SoundChannel::stop() {
  if (!isPlaying()) return;
  // The mixer drops its reference when it frees the channel.
  auto self = shared_from_this();
  AudioMixer::Binding b = binding_;
  release(State::Stopped);
  if (b.channel < 0) return;
  if (auto* mixer = AudioMixer::current()) mixer->stop(b);
}

void SoundChannel::halted() { release(State::Stopped); }

// release runs first, so soundComplete listeners see the playback over, with its final position.
void SoundChannel::ended() {
  release(State::Ended);
  dispatchEvent(Event::make(SOUND_COMPLETE));
}

RT_REFLECT(SoundChannel, "platform.media.SoundChannel", EventDispatcher) {
  c.property("position", &SoundChannel::getPosition, nullptr)
      .property("soundTransform", &SoundChannel::getSoundTransform, &SoundChannel::setSoundTransform)
      .method("stop", &SoundChannel::stop);
}

}  // namespace platform
