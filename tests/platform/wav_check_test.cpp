// WAV files are made safe before the audio library reads them: chunk sizes that
// claim more than the file holds are cut to it, and unplayable or oversized audio is
// refused with its reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/Sound.h"
#include "platform/media/WavCheck.h"
#include "support/ToneWav.h"

namespace {

const platform::PcmFormat kOutput{44100, 2, 4};

std::vector<uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

// A tone file (8000 Hz, mono, 16 bit) with a 32-bit field at `offset` replaced.
std::vector<uint8_t> toneWith(size_t offset, uint32_t value, double seconds = 0.01) {
  auto b = bytesOf(testing_support::toneWav(seconds, 440, 0.5, 8000));
  for (int i = 0; i < 4; ++i) b[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
  return b;
}
uint32_t field(const std::vector<uint8_t>& b, size_t offset) {
  return static_cast<uint32_t>(b[offset] | b[offset + 1] << 8 | b[offset + 2] << 16 | b[offset + 3] << 24);
}

// Offsets in the files toneWav writes.
constexpr size_t kRiffSize = 4, kRate = 24, kDataSize = 40;

TEST(WavCheck, SizesThatClaimMoreThanTheFileHoldsAreCutToIt) {
  auto b = toneWith(kDataSize, 0xFFFFF040u);
  b.resize(b.size() - 20);  // and the file is cut short
  ASSERT_EQ(platform::prepareWav(b, kOutput, 1u << 30), "");
  EXPECT_EQ(field(b, kDataSize), b.size() - 44);
  EXPECT_EQ(field(b, kRiffSize), b.size() - 8);
  // What is there still plays: 70 frames of 8000 Hz.
  auto sound = platform::Sound::fromBytes("cut.wav", toneWith(kDataSize, 0xFFFFF040u).data(), 44 + 140, false);
  ASSERT_TRUE(sound);
  EXPECT_NEAR(sound->getLength(), 70 / 8.0, 0.1);
}

TEST(WavCheck, UnplayableFilesAreRefusedWithTheirReason) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string reason;
  } cases[] = {
      {"rate 1", toneWith(kRate, 1), "the WAV sample rate 1 is not playable"},
      {"no channels",
       [] {
         auto b = toneWith(kRate, 8000);
         b[22] = b[23] = 0;
         return b;
       }(),
       "the WAV file has 0 channels"},
      {"no data chunk",
       [] {
         auto b = toneWith(kRate, 8000);
         b[36] = 'l';
         return b;
       }(),
       "the WAV file has no data chunk"},
      {"short format chunk", toneWith(16, 12), "the WAV format chunk is cut short"},
      {"header only", bytesOf(std::string("RIFF\0\0\0\0WAVE", 12)), "the WAV file has no format chunk"},
      {"too long", toneWith(kRate, 8000, 1.0), "the WAV audio is too long"},
  };
  for (auto& c : cases) EXPECT_EQ(platform::prepareWav(c.bytes, kOutput, 100000), c.reason) << c.what;
}

}  // namespace
