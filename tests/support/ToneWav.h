/*
 * Builds a WAV file in memory: a 44-byte RIFF header for 16-bit PCM, then one sine sample per
 * frame, written once for each channel.
 */
#pragma once
// WAV files for sound tests: 16-bit PCM sine tones without fades, so levels are exact.

#include <cmath>
#include <cstdint>
#include <string>

namespace testing_support {

inline std::string toneWav(double seconds, double frequency = 440, double amplitude = 0.5, int rate = 44100,
                           int channels = 1) {
  auto put = [](std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // Frames are truncated: 0.5 s at 44100 Hz gives 22050 frames, 44100 data bytes in mono.
  const auto frames = static_cast<uint32_t>(seconds * rate);
  const uint32_t dataBytes = frames * 2u * static_cast<uint32_t>(channels);
  std::string s = "RIFF";
  // The RIFF size counts the 36 header bytes after this field plus the data.
  put(s, 36 + dataBytes, 4);
  s += "WAVEfmt ";
  put(s, 16, 4);
  put(s, 1, 2);  // PCM
  put(s, static_cast<uint32_t>(channels), 2);
  put(s, static_cast<uint32_t>(rate), 4);
  put(s, static_cast<uint32_t>(rate * channels * 2), 4);
  put(s, static_cast<uint32_t>(channels * 2), 2);
  put(s, 16, 2);
  s += "data";
  put(s, dataBytes, 4);
  for (uint32_t i = 0; i < frames; ++i) {
    double v = amplitude * std::sin(2 * M_PI * frequency * i / rate);
    // Going through int16_t stores negative samples as two's complement, low byte first.
    auto sample = static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767)));
    for (int c = 0; c < channels; ++c) put(s, sample, 2);
  }
  return s;
}

}  // namespace testing_support
