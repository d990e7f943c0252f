#pragma once
// The audio output: SDL_mixer's device with its 32 mixing channels, allocated once and
// opened on first use. When the configured output cannot be opened the mixer falls
// back to SDL's silent dummy output, so that playbacks still run and end on time.
//
// Every start binds a playback to a free mixing channel under a fresh generation
// number. SDL_mixer reports a channel's end on its audio thread (and also, on the
// calling thread, when a channel is halted); the report is queued with the generation
// the channel held at that moment and handed to the playback by poll() on the main
// thread. Stopping a playback clears its generation before the halt, so a report of a
// stopped or replaced playback is dropped. A channel stays bound to its playback until
// its end has been delivered. Positions come from the bytes each channel has mixed,
// counted by a channel effect on the audio thread.
//
// Used by Sound and SoundChannel only; the mixer outlives every caller (it is never
// destroyed unless close() is called, because the audio thread runs until the process
// ends).

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/media/PcmData.h"

namespace platform {

class SoundChannel;

class AudioMixer {
 public:
  static constexpr int CHANNELS = 32;

  struct Binding {
    int channel = -1;  // -1: no channel was free
    uint64_t generation = 0;
  };

  // The open mixer, opening the device on first use; null when no output at all can
  // be opened (traced once).
  static AudioMixer* get();
  // The mixer if it is open, without opening it.
  static AudioMixer* current();
  // Stops everything, closes the device and forgets the mixer; the next get() opens
  // the output again (reading the audio driver settings afresh).
  static void close();

  const PcmFormat& format() const { return format_; }

  // Plays bytes [offset, offset + length) of pcm `plays` times (at least once) on the
  // first free channel, for the playback, at the volume (0..1) and pan (-1..1).
  Binding start(const std::shared_ptr<SoundChannel>& playback, PcmDataPtr pcm, size_t offset, size_t length,
                int32_t plays, double volume, double pan);
  // A playback with nothing to play ends at the next poll.
  void endAtNextPoll(const std::shared_ptr<SoundChannel>& playback);
  // Halts the channel if it still plays that generation and frees it; no end follows.
  void stop(const Binding& b);
  void setVolume(const Binding& b, double volume, double pan);
  // Bytes the channel has mixed since the start of that generation.
  uint64_t mixedBytes(const Binding& b) const;

  // Main thread: hands every queued end that is still current to its playback.
  void poll();
  // Halts and frees every channel; queued ends are dropped.
  void stopAll();
  // Ends queued for the next poll, stale ones included.
  size_t pendingEnds() const;
  // Channels bound to a playback.
  int busyChannels() const;
  // Audio thread (or the thread halting a channel): the channel's playback is over.
  void queueEnd(int channel);

  struct State;

 private:
  AudioMixer();
  ~AudioMixer();
  bool open();

  PcmFormat format_;
  std::unique_ptr<State> state_;
};

}  // namespace platform
