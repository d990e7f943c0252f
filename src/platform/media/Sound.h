#pragma once
// A platform sound: the audio of one sound file, decoded whole when it is loaded
// (effects and music alike, so that music loops, fades, pauses and plays on any
// channel like any other sound). Every play starts a new playback on the audio mixer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/PcmData.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundTransform.h"
#include "runtime/Reflect.h"

namespace platform {

class Sound : public rt::Object {
  RT_OBJECT(Sound)
 public:
  Sound(std::string path, PcmDataPtr pcm, bool streaming)
      : path_(std::move(path)), pcm_(std::move(pcm)), streaming_(streaming) {}

  // The sound of the file at path; null, with a trace naming the file and the cause,
  // when it cannot be read or decoded.
  static std::shared_ptr<Sound> load(const std::string& path, bool streaming);
  // The sound of a file's bytes (path only names it in traces).
  static std::shared_ptr<Sound> fromBytes(const std::string& path, const uint8_t* data, size_t size, bool streaming);

  // Starts a playback at startTime milliseconds, played `loops` times in all (below 1:
  // once), with the transform's volume and pan (full and centred when null). A start
  // past the end gives a playback that ends at the next poll. Null, with a trace,
  // when the sound is closed, no audio output exists or every mixing channel is busy.
  std::shared_ptr<SoundChannel> play(double startTime = 0, int32_t loops = 0,
                                     const SoundTransformPtr& transform = nullptr);
  // The length in milliseconds; 0 once closed.
  double getLength() const { return pcm_ ? pcm_->lengthMs() : 0.0; }
  const std::string& path() const { return path_; }
  bool isStreaming() const { return streaming_; }
  bool isClosed() const { return !pcm_; }
  // Releases the audio data; playbacks that are running keep playing theirs.
  void close() { pcm_.reset(); }

 private:
  std::string path_;
  PcmDataPtr pcm_;
  bool streaming_ = false;
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace platform
