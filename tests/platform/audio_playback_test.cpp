// Playbacks on the real mixer (SDL's dummy driver, which mixes in real time): ends
// reach listeners only through Audio::poll, stopped or replaced playbacks never
// report, positions follow the bytes mixed, and the 32 channels run out cleanly.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/Audio.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundDecoder.h"
#include "support/AudioWait.h"
#include "support/TempDir.h"
#include "support/ToneWav.h"
#include "support/TraceCapture.h"

using platform::Audio;
using platform::Sound;
using platform::SoundChannel;
using platform::SoundPtr;
using testing_support::sleepMs;
using testing_support::toneWav;
using testing_support::waitForEnds;
using namespace std::string_literals;

namespace audio_playback_test {

// Builds a sound in memory from a generated WAV tone; the final false asks for a sound that does
// not stream, while true gives isStreaming() true.
SoundPtr tone(double seconds, double frequency = 440) {
  std::string wav = toneWav(seconds, frequency);
  return Sound::fromBytes("tone.wav", reinterpret_cast<const uint8_t*>(wav.data()), wav.size(), false);
}

// Every playback is stopped before and after each test, because the mixer and its channels are
// shared by the whole process.
class Playbacks : public ::testing::Test {
 protected:
  void SetUp() override { Audio::stopAll(); }
  void TearDown() override { Audio::stopAll(); }

  // Counts the "soundComplete" events of the playback.
  std::shared_ptr<int> counted(const std::shared_ptr<SoundChannel>& p) {
    // The count is shared with the listener closure, so the test can read it through the returned
    // pointer while the listener updates it.
    auto n = std::make_shared<int>(0);
    p->addEventListener(SoundChannel::SOUND_COMPLETE, [n](platform::Event&) { ++*n; });
    return n;
  }
};

TEST_F(Playbacks, AnEndReachesItsListenerOnlyThroughThePoll) {
  auto sound = tone(0.04);
  ASSERT_TRUE(sound);
  // Lengths and positions are in milliseconds: a 0.04 s tone is 40.
  EXPECT_NEAR(sound->getLength(), 40, 0.5);
  auto p = sound->play();
  ASSERT_TRUE(p);
  auto ends = counted(p);
  ASSERT_TRUE(waitForEnds());
  // Extra time so that a listener call made from the audio thread would already have happened.
  sleepMs(30);
  EXPECT_EQ(*ends, 0);  // the audio thread only queued it
  Audio::poll();
  EXPECT_EQ(*ends, 1);
  // After the end, the position rests at the full length and the channel is free.
  EXPECT_FALSE(p->isPlaying());
  EXPECT_NEAR(p->getPosition(), 40, 0.5);
  // A second poll finds the queue empty, so the end is reported once.
  Audio::poll();
  EXPECT_EQ(*ends, 1);
  EXPECT_EQ(Audio::busyChannels(), 0);
}

TEST_F(Playbacks, AStoppedPlaybackNeverReportsAndKeepsItsPosition) {
  auto sound = tone(2);
  auto p = sound->play();
  auto ends = counted(p);
  ASSERT_TRUE(testing_support::waitUntil([&] { return p->getPosition() > 0; }));
  // Stopping frees the channel at once and freezes the position inside the 2000 ms tone.
  p->stop();
  double at = p->getPosition();
  EXPECT_GT(at, 0);
  EXPECT_LT(at, 2000);
  EXPECT_EQ(Audio::busyChannels(), 0);
  // Later polls deliver nothing to a stopped playback and do not move its position.
  sleepMs(60);
  Audio::poll();
  EXPECT_EQ(*ends, 0);
  EXPECT_EQ(p->getPosition(), at);
}

TEST_F(Playbacks, AnEndQueuedBeforeTheChannelWasReusedIsDropped) {
  auto shortOne = tone(0.03);
  auto longOne = tone(2, 660);
  auto first = shortOne->play();
  auto firstEnds = counted(first);
  ASSERT_TRUE(waitForEnds());
  // The end waits in the queue while its channel is stopped and given to another.
  first->stop();
  auto second = longOne->play();
  ASSERT_TRUE(second);
  auto secondEnds = counted(second);
  Audio::poll();
  EXPECT_EQ(*firstEnds, 0);
  EXPECT_EQ(*secondEnds, 0);
  EXPECT_TRUE(second->isPlaying());
  // Only the second playback holds a channel.
  EXPECT_EQ(Audio::busyChannels(), 1);
}

TEST_F(Playbacks, ThirtyTwoChannelsThenNone) {
  auto sound = tone(2);
  std::vector<std::shared_ptr<SoundChannel>> playing;
  // One sound fills all 32 channels; each play takes a channel of its own.
  for (int i = 0; i < 32; ++i) playing.push_back(sound->play());
  for (auto& p : playing) ASSERT_TRUE(p);
  testing_support::TraceCapture traces;
  // The 33rd play returns null and traces the reason.
  EXPECT_FALSE(sound->play());
  EXPECT_TRUE(traces.contains("Cannot play tone.wav: every audio channel is busy"));
  // Stopping any one playback frees a channel for the next play.
  playing[7]->stop();
  EXPECT_TRUE(sound->play());
}

TEST_F(Playbacks, APositionCountsFromTheStartTimeAndALoopWrapsIt) {
  auto sound = tone(0.05);
  // The second argument is the number of plays, so the 50 ms tone repeats up to 1000 times; the 2
  // s tone starts 1000 ms in.
  auto looping = sound->play(0, 1000);
  auto fromMiddle = tone(2)->play(1000);
  // A start time sets the position before any bytes are mixed.
  EXPECT_EQ(fromMiddle->getPosition(), 1000);
  ASSERT_TRUE(testing_support::waitUntil([&] { return fromMiddle->getPosition() > 1000; }));
  double middleAt = fromMiddle->getPosition();
  EXPECT_LT(middleAt, 2000);
  ASSERT_TRUE(testing_support::waitUntil([&] { return fromMiddle->getPosition() > middleAt; }));
  // The loop has played more than once by now, and its position stays within one play.
  sleepMs(120);
  double loopAt = looping->getPosition();
  EXPECT_GE(loopAt, 0);
  // Each play lasts 50 ms, so the position stays below 50 however many passes have run.
  EXPECT_LT(loopAt, 50);
}

TEST_F(Playbacks, AStartAtOrPastTheEndEndsAtTheNextPoll) {
  auto sound = tone(0.5);
  // Starting at 800 ms in a 500 ms sound queues its end without mixing anything, and the position
  // is held at the length, 500; a start at exactly 500 is also at the end.
  auto p = sound->play(800);
  ASSERT_TRUE(p);
  auto ends = counted(p);
  EXPECT_EQ(Audio::pendingEnds(), 1u);
  Audio::poll();
  EXPECT_EQ(*ends, 1);
  EXPECT_NEAR(p->getPosition(), 500, 0.5);
  // Stopped before the poll: no end.
  auto q = sound->play(500);
  auto qEnds = counted(q);
  q->stop();
  Audio::poll();
  EXPECT_EQ(*qEnds, 0);
}

TEST_F(Playbacks, ALoopEndsAfterItsPlays) {
  auto sound = tone(0.02);
  // Three plays of 20 ms: one end is reported after all of them, and the position is the end of
  // one play, 20, not 60.
  auto p = sound->play(0, 3);
  auto ends = counted(p);
  ASSERT_TRUE(waitForEnds());
  Audio::poll();
  EXPECT_EQ(*ends, 1);
  EXPECT_NEAR(p->getPosition(), 20, 0.5);
}

TEST_F(Playbacks, AClosedSoundRefusesToPlayWhileItsPlaybacksGoOn) {
  auto sound = tone(0.06);
  auto p = sound->play();
  auto ends = counted(p);
  // Closing sets the length to 0 and refuses new plays, while the playback already started runs to
  // its end.
  sound->close();
  EXPECT_EQ(sound->getLength(), 0);
  testing_support::TraceCapture traces;
  EXPECT_FALSE(sound->play());
  EXPECT_TRUE(traces.contains("Cannot play the closed sound tone.wav"));
  ASSERT_TRUE(waitForEnds());
  Audio::poll();
  EXPECT_EQ(*ends, 1);
}

TEST_F(Playbacks, ATransformIsACopyAndAppliesWhenAssigned) {
  auto p = tone(1)->play(0, 1, std::make_shared<platform::SoundTransform>(0.25, -0.5));
  // The returned transform is a copy: changing it has no effect until it is passed back with
  // setSoundTransform.
  auto t = p->getSoundTransform();
  EXPECT_EQ(t->volume, 0.25);
  EXPECT_EQ(t->pan, -0.5);
  t->volume = 0.75;
  EXPECT_EQ(p->getSoundTransform()->volume, 0.25);
  p->setSoundTransform(t);
  EXPECT_EQ(p->getSoundTransform()->volume, 0.75);
}

TEST(SoundFiles, UnreadableFilesAreTracedWithTheirPath) {
  testing_support::TempDir dir;
  testing_support::TraceCapture traces;
  // Three failures traced in order: a file that does not exist, one with no known header, and a
  // WAV with a broken body.
  EXPECT_FALSE(Sound::load(dir.file("missing.aud"), false));
  std::string text = "just some text, no sound";
  { std::ofstream(dir.file("text.aud")) << text; }
  EXPECT_FALSE(Sound::load(dir.file("text.aud"), false));
  std::string wav = toneWav(0.1);
  // Keeps the first 12 bytes of a real WAV and fills 40 more with one byte value, so the file is
  // detected as WAV but decoding fails after that.
  std::string broken = wav.substr(0, 12) + std::string(40, '\x7f');
  EXPECT_FALSE(Sound::fromBytes("broken.wav", reinterpret_cast<const uint8_t*>(broken.data()), broken.size(), false));
  auto m = traces.messages();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0], "Cannot read sound file " + dir.file("missing.aud"));
  EXPECT_EQ(m[1], "Cannot decode sound file " + dir.file("text.aud") + ": not a WAV, Ogg or MP3 file");
  EXPECT_EQ(m[2].rfind("Cannot decode sound file broken.wav: ", 0), 0u) << m[2];
}

TEST(SoundFiles, TheContainerIsToldByItsFirstBytes) {
  struct Case {
    std::string bytes;
    platform::SoundDecoder::Container kind;
  } cases[] = {
      {"RIFF\x10\0\0\0WAVEfmt "s, platform::SoundDecoder::Container::Wav},
      {"RIFF\x10\0\0\0AVI LIST"s, platform::SoundDecoder::Container::Unknown},
      {"OggS\0\x02\0\0\0\0\0\0"s, platform::SoundDecoder::Container::Ogg},
      {"ID3\x03\0\0\0\0\0\0\0\0"s, platform::SoundDecoder::Container::Mp3},
      {"\xFF\xFB\x90\x64\0\0\0\0\0\0\0\0"s, platform::SoundDecoder::Container::Mp3},
      {"MThd\0\0\0\x06\0\0\0\x01"s, platform::SoundDecoder::Container::Unknown},  // MIDI
      {"fLaC\0\0\0\x22\0\0\0\0"s, platform::SoundDecoder::Container::Unknown},
      {"Extended Module: "s, platform::SoundDecoder::Container::Unknown},
      {"RIFF"s, platform::SoundDecoder::Container::Unknown},
  };
  // containerOf decides from the leading bytes alone: RIFF needs WAVE after it to count as WAV,
  // and RIFF with nothing after it is Unknown.
  for (auto& c : cases)
    EXPECT_EQ(platform::SoundDecoder::containerOf(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()),
              c.kind)
        << c.bytes;
}

TEST(SoundFiles, AStereoFileAtAnotherRateKeepsItsLength) {
  // Stereo at 22050 Hz, streaming; its length is still 250 ms, so length is measured in time, not
  // in samples at the output rate.
  std::string wav = toneWav(0.25, 440, 0.5, 22050, 2);
  auto sound = Sound::fromBytes("s.wav", reinterpret_cast<const uint8_t*>(wav.data()), wav.size(), true);
  ASSERT_TRUE(sound);
  EXPECT_TRUE(sound->isStreaming());
  EXPECT_NEAR(sound->getLength(), 250, 1);
}

}  // namespace audio_playback_test
