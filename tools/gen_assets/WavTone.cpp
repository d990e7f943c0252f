/*
 * Builds a whole WAV file in memory: a 44-byte header written little-endian by put32 and put16,
 * then one signed 16-bit sample per tick.
 */
#include "WavTone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gen {

namespace {
void put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& s, uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}
}  // namespace

std::string wavTone(double seconds, double frequency, double volume) {
  constexpr uint32_t rate = 44100;
  const uint32_t samples = static_cast<uint32_t>(seconds * rate);
  // 441 samples, so each fade lasts 10 ms.
  const uint32_t fade = std::max<uint32_t>(1, rate / 100);
  std::string s = "RIFF";
  // Everything after the first 8 header bytes: 0.5 s gives 22050 samples, 44100 data bytes and
  // 44136 here.
  put32(s, 36 + samples * 2);
  s += "WAVEfmt ";
  put32(s, 16);
  put16(s, 1);  // PCM
  put16(s, 1);  // mono
  put32(s, rate);
  put32(s, rate * 2);
  put16(s, 2);
  put16(s, 16);
  s += "data";
  put32(s, samples * 2);
  for (uint32_t i = 0; i < samples; ++i) {
    // Rises from 0 over the first fade samples, falls to 1/fade at the last one, and is capped at
    // 1 between.
    double env = std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(samples - i) / fade});
    double v = std::sin(2 * M_PI * frequency * i / rate) * env * volume * 0.5;
    put16(s, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
  }
  return s;
}

}  // namespace gen
