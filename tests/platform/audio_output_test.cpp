// What is actually heard: the mixer's output written by SDL's disk audio driver
// (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE), read back as 16-bit stereo at 44.1 kHz
// and measured in 10 ms windows. The scenarios run in real time, so the checks look
// for the expected levels in order rather than at exact times.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/media/Audio.h"
#include "platform/media/Sound.h"
#include "platform/tween/Tweener.h"
#include "support/AudioWait.h"
#include "support/TempDir.h"
#include "support/ToneWav.h"

using platform::Audio;
using platform::Sound;
using platform::SoundPtr;
using testing_support::sleepMs;

namespace {

constexpr int kRate = 44100;
constexpr int kWindow = kRate / 100;
constexpr double kFull = 0.5 * 32767 / std::sqrt(2.0);  // RMS of the tones below at volume 1

SoundPtr tone(double seconds, double frequency, double amplitude = 0.5) {
  std::string wav = testing_support::toneWav(seconds, frequency, amplitude);
  return Sound::fromBytes("tone.wav", reinterpret_cast<const uint8_t*>(wav.data()), wav.size(), false);
}

class DiskOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::close();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", dir_.file("out.raw").c_str(), 1);
  }
  void TearDown() override {
    Audio::close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");
  }

  // Runs the scenario on a freshly opened output, then closes it and gives the left
  // channel of everything it wrote.
  std::vector<double> record(const std::function<void()>& scenario) {
    scenario();
    Audio::close();
    std::ifstream in(dir_.file("out.raw"), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<double> left;
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
      auto lo = static_cast<uint8_t>(bytes[i]);
      auto hi = static_cast<uint8_t>(bytes[i + 1]);
      left.push_back(static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8))));
    }
    return left;
  }

  static std::vector<double> windowRms(const std::vector<double>& s, size_t window = kWindow) {
    std::vector<double> out;
    for (size_t w = 0; w + window <= s.size(); w += window) {
      double sum = 0;
      for (size_t i = w; i < w + window; ++i) sum += s[i] * s[i];
      out.push_back(std::sqrt(sum / static_cast<double>(window)));
    }
    return out;
  }

  // The amplitude (0..1) of one frequency in samples [from, from + n).
  static double amplitudeAt(const std::vector<double>& s, size_t from, size_t n, double frequency) {
    double re = 0, im = 0;
    for (size_t i = 0; i < n; ++i) {
      double a = 2 * M_PI * frequency * static_cast<double>(i) / kRate;
      re += s[from + i] * std::cos(a);
      im += s[from + i] * std::sin(a);
    }
    return 2 * std::hypot(re, im) / static_cast<double>(n) / 32767;
  }

  // Index of the first window at or after `from` for which the test holds; -1 if none.
  template <class F>
  static long firstWhere(const std::vector<double>& rms, size_t from, F test) {
    for (size_t i = from; i < rms.size(); ++i)
      if (test(rms[i])) return static_cast<long>(i);
    return -1;
  }
  // Windows in a row from `from` for which the test holds.
  template <class F>
  static size_t runOf(const std::vector<double>& rms, size_t from, F test) {
    size_t n = 0;
    while (from + n < rms.size() && test(rms[from + n])) ++n;
    return n;
  }
  static auto near(double level) {
    return [level](double r) { return std::abs(r - level) <= 0.03 * level; };
  }

  testing_support::TempDir dir_;
};

TEST_F(DiskOutput, FullLevelThenHalfThenSilenceAfterStop) {
  auto rms = windowRms(record([] {
    auto sound = tone(3, 440);
    ASSERT_TRUE(sound);
    auto p = sound->play();
    sleepMs(400);
    p->setSoundTransform(std::make_shared<platform::SoundTransform>(0.5, 0));
    sleepMs(400);
    p->stop();
    sleepMs(250);
  }));
  long full = firstWhere(rms, 0, near(kFull));
  ASSERT_GE(full, 0) << "no window at the full level";
  EXPECT_GE(runOf(rms, static_cast<size_t>(full), near(kFull)), 10u);
  long half = firstWhere(rms, static_cast<size_t>(full), near(kFull / 2));
  ASSERT_GT(half, full) << "no window at half the level";
  EXPECT_GE(runOf(rms, static_cast<size_t>(half), near(kFull / 2)), 10u);
  long quiet = firstWhere(rms, static_cast<size_t>(half), [](double r) { return r == 0; });
  ASSERT_GT(quiet, half) << "no silence after the stop";
  EXPECT_EQ(static_cast<size_t>(quiet) + runOf(rms, static_cast<size_t>(quiet), [](double r) { return r == 0; }),
            rms.size())
      << "sound after the stop";
  EXPECT_GE(rms.size() - static_cast<size_t>(quiet), 8u);
}

TEST_F(DiskOutput, AFadeRampsDownSteadily) {
  platform::Clock::useReal();
  auto rms = windowRms(record([] {
    auto sound = tone(3, 440);
    ASSERT_TRUE(sound);
    auto p = sound->play();
    sleepMs(100);
    auto transform = std::make_shared<platform::SoundTransform>(1, 0);
    platform::Tweener::shared()
        .tween(*transform, 0.5)
        .to("volume", 0)
        .ease(platform::Ease::Linear)
        .onUpdate([p, transform] { p->setSoundTransform(transform); })
        .start();
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    while (std::chrono::steady_clock::now() < until) {
      platform::Tweener::shared().advance();
      sleepMs(5);
    }
    p->stop();
  }));
  long top = firstWhere(rms, 0, near(kFull));
  ASSERT_GE(top, 0);
  long start = static_cast<long>(top + runOf(rms, static_cast<size_t>(top), near(kFull)));
  long end = firstWhere(rms, static_cast<size_t>(start), [](double r) { return r < 0.05 * kFull; });
  ASSERT_GT(end, start) << "the fade never came down";
  // About half a second from full to nearly silent (less when the audio thread was
  // held up), through every level on the way.
  EXPECT_GE(end - start, 15);
  EXPECT_LE(end - start, 65);
  int bands[3] = {0, 0, 0};
  for (long i = start; i < end; ++i) {
    double level = rms[static_cast<size_t>(i)] / kFull;
    if (level > 0.6)
      ++bands[0];
    else if (level > 0.3)
      ++bands[1];
    else
      ++bands[2];
  }
  for (int b : bands) EXPECT_GE(b, 3);
  // Steadily down: no 50 ms is louder than the 50 ms before it. The test's thread
  // advances the fade, so on a loaded machine a window can keep the level before it;
  // the bands above show that it still passes through every level.
  for (long i = start + 5; i + 5 <= end; i += 5) {
    EXPECT_LE(rms[static_cast<size_t>(i)], rms[static_cast<size_t>(i - 5)]) << i;
  }
}

TEST_F(DiskOutput, TwoChannelsMix) {
  std::vector<double> left = record([] {
    auto a = tone(2, 440, 0.5);
    auto b = tone(2, 660, 0.25);
    ASSERT_TRUE(a && b);
    auto pa = a->play();
    auto pb = b->play();
    // Half a second of both mixed, however long the audio thread takes to mix it.
    EXPECT_TRUE(testing_support::waitUntil([&] { return pb->getPosition() >= 500; }, 10));
    pa->stop();
    pb->stop();
  });
  // Windows of 50 ms hold whole periods of the tones' 220 Hz beat, so the level of the
  // mix does not depend on their phases (10 ms windows swing by 3% around it).
  const size_t window = 5 * kWindow;
  auto rms = windowRms(left, window);
  double both = 32767 * std::sqrt((0.5 * 0.5 + 0.25 * 0.25) / 2);
  long first = firstWhere(rms, 0, near(both));
  ASSERT_GE(first, 0) << "never at the level of both tones";
  ASSERT_GE(runOf(rms, static_cast<size_t>(first), near(both)), 4u);
  size_t from = static_cast<size_t>(first + 1) * window;
  size_t n = kRate / 10;
  EXPECT_NEAR(amplitudeAt(left, from, n, 440), 0.5, 0.02);
  EXPECT_NEAR(amplitudeAt(left, from, n, 660), 0.25, 0.02);
  EXPECT_LT(amplitudeAt(left, from, n, 550), 0.02);
}

}  // namespace
