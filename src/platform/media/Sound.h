#pragma once
// A platform sound: the audio data of one sound file, loaded whole (an effect) or
// opened for streaming (music). Playback belongs to the audio side of the platform;
// this holds what the asset registry hands out.

#include <memory>
#include <string>

#include "platform/assets/ByteArray.h"

namespace platform {

class Sound {
 public:
  Sound(std::string path, ByteArrayPtr bytes, bool streaming)
      : path_(std::move(path)), bytes_(std::move(bytes)), streaming_(streaming) {}

  // The sound of the file at path, or null when the file cannot be read.
  static std::shared_ptr<Sound> load(const std::string& path, bool streaming);

  const std::string& path() const { return path_; }
  bool isStreaming() const { return streaming_; }
  // The encoded file data (WAV or OGG); null once closed.
  const ByteArrayPtr& bytes() const { return bytes_; }
  bool isClosed() const { return !bytes_; }
  void close() { bytes_.reset(); }

 private:
  std::string path_;
  ByteArrayPtr bytes_;
  bool streaming_;
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace platform
