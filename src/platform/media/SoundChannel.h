#pragma once
// One playback of a sound, made by Sound::play. It plays on one of the audio mixer's
// channels until it ends by itself, which dispatches "soundComplete" on the main
// thread (from Audio::poll), or until stop(), after which no event follows. The
// position is in milliseconds from the start of the sound; once the playback is over
// it keeps the position where it stopped or ended.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/events/EventDispatcher.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/SoundTransform.h"

namespace platform {

class SoundChannel : public EventDispatcher {
  RT_OBJECT(SoundChannel)
 public:
  static constexpr const char* SOUND_COMPLETE = "soundComplete";

  // A playback of bytes [offset, offset + length) of the data, repeated `plays` times.
  SoundChannel(PcmFormat format, size_t offset, size_t length, int32_t plays, const SoundTransform& transform);

  double getPosition() const;
  // A copy of the transform in use; assigning one applies its volume and pan at once.
  SoundTransformPtr getSoundTransform() const;
  void setSoundTransform(const SoundTransformPtr& transform);
  void stop();
  bool isPlaying() const { return state_ == State::Playing || state_ == State::Ending; }

  // The mixer's side: the playback was bound to a channel, or will end at the next poll.
  void bound(AudioMixer::Binding b) {
    binding_ = b;
    state_ = State::Playing;
  }
  // The mixer's side: the playback ended by itself (dispatches "soundComplete") or was
  // halted with every other one (no event).
  void ended();
  void halted();

 private:
  enum class State { Playing, Ending, Stopped, Ended };
  double positionOfBytes(uint64_t mixed) const;
  void release(State s);

  PcmFormat format_;
  size_t offset_;
  size_t length_;
  int32_t plays_;
  double volume_;
  double pan_;
  AudioMixer::Binding binding_;
  State state_ = State::Ending;
  double finalPosition_ = 0;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

}  // namespace platform
