#pragma once
// Decoded audio: interleaved samples in the output format of the audio device, shared
// read-only between a sound and every playback of it (the audio thread reads it while
// a playback plays).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct PcmFormat {
  int rate = 0;           // frames per second
  int channels = 0;       // interleaved samples per frame
  int bytesPerFrame = 0;  // channels times the bytes of one sample

  bool operator==(const PcmFormat&) const = default;
  // Bytes of one millisecond of audio.
  double bytesPerMs() const { return static_cast<double>(rate) * bytesPerFrame / 1000.0; }
};

struct PcmData {
  PcmFormat format;
  std::vector<uint8_t> bytes;  // a whole number of frames

  // The length in milliseconds.
  double lengthMs() const { return bytes.empty() ? 0.0 : static_cast<double>(bytes.size()) / format.bytesPerMs(); }
};

using PcmDataPtr = std::shared_ptr<const PcmData>;

}  // namespace platform
