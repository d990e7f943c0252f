/*
 * Walks a WAV file's chunks before SDL_mixer reads it, shrinking the RIFF size and any chunk size
 * that claims more bytes than the file holds. Only the first format chunk and the first data chunk
 * count. It refuses files missing either chunk, with an unplayable channel count or rate, or whose
 * audio would decode to more than the given bound. It returns an empty string when the file may go
 * on to the decoder, else the reason.
 */
#include "platform/media/WavCheck.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

uint32_t read32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
void write32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Rates outside this range are no audio anyone made; below it a few bytes would
// resample into a huge output.
constexpr uint32_t kMinRate = 1000;
constexpr uint32_t kMaxRate = 768000;

}  // namespace

std::string prepareWav(std::vector<uint8_t>& bytes, const PcmFormat& output, uint64_t maxDecodedBytes) {
  const size_t n = bytes.size();
  if (n < 12) return "the WAV header is cut short";
  uint8_t* b = bytes.data();
  // A RIFF size past the file's end is lowered to the bytes after the size field, e.g. 992 for a
  // 1000-byte file.
  if (read32(b + 4) > n - 8) write32(b + 4, static_cast<uint32_t>(std::min<size_t>(n - 8, UINT32_MAX)));
  bool haveFormat = false;
  uint16_t channels = 0, bits = 0;
  uint32_t rate = 0;
  uint64_t dataBytes = 0;
  bool haveData = false;
  size_t pos = 12;
  while (pos + 8 <= n) {
    uint32_t size = read32(b + pos + 4);
    const size_t room = n - (pos + 8);
    // A chunk running past the end is cut to the bytes left, so neither this walk nor the decoder
    // reads beyond the file.
    if (size > room) {
      size = static_cast<uint32_t>(std::min<size_t>(room, UINT32_MAX));
      write32(b + pos + 4, size);
    }
    const uint8_t* body = b + pos + 8;
    if (std::memcmp(b + pos, "fmt ", 4) == 0 && !haveFormat) {
      if (size < 16) return "the WAV format chunk is cut short";
      channels = read16(body + 2);
      rate = read32(body + 4);
      bits = read16(body + 14);
      haveFormat = true;
    } else if (std::memcmp(b + pos, "data", 4) == 0 && !haveData) {
      dataBytes = size;
      haveData = true;
    }
    // Chunk bodies are padded to an even size: a 7-byte chunk at pos 12 moves pos to 12 + 8 + 7 +
    // 1 = 28.
    pos += 8 + static_cast<size_t>(size) + (size & 1u);
  }
  if (!haveFormat) return "the WAV file has no format chunk";
  if (!haveData) return "the WAV file has no data chunk";
  if (channels == 0 || channels > 8) return "the WAV file has " + std::to_string(channels) + " channels";
  if (rate < kMinRate || rate > kMaxRate) return "the WAV sample rate " + std::to_string(rate) + " is not playable";
  // Compressed formats give at least 4 bits a sample; count the fewest to bound the size.
  const uint64_t sampleBits = std::max<uint16_t>(bits, 4);
  // Example: 1000000 data bytes of 16-bit stereo make 250000 frames.
  const uint64_t frames = dataBytes * 8 / (sampleBits * channels);
  // Resampled into the output: 250000 frames at 22050 Hz become 500000 at 44100 Hz, which is
  // 2000000 bytes at 4 bytes a frame.
  const double decoded = static_cast<double>(frames) * output.rate / rate * output.bytesPerFrame;
  if (decoded > static_cast<double>(maxDecodedBytes)) return "the WAV audio is too long";
  return {};
}

}  // namespace platform
