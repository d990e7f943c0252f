// The engine's sound channels on the real mixer: first-free-channel starts, volumes,
// the end report and its order, stale ends, stop, pause and resume, fades.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "platform/media/Audio.h"

namespace engine_testing {
namespace {

using testing_support::sleepMs;

// An empty subclass, so these tests run on SoundFixture's setup under their own suite name.
class SoundChannels : public SoundFixture {};

// Channels 0 to 3 are taken in different states: playing, paused loop, playing, and a loop faded
// out to nothing. Loops then fill the rest, so every start after that finds no channel.
TEST_F(SoundChannels, PlayTakesTheFirstFreeChannelAndTheThirtyThirdFindsNone) {
  Script::playSoundOnChannel(creak, 0);
  Script::loopSoundOnChannel(creak, 1);
  Script::pauseSoundOnChannel(1);
  Script::playSound(click);
  // Channel 2 is the lowest one left, because a paused channel still counts as busy.
  EXPECT_EQ(channel(2)->currentClip, click);
  EXPECT_TRUE(channel(2)->currentSound->isPlaying());
  // Paused and faded-out channels stay busy.
  Script::loopSoundOnChannel(drone, 3);
  Script::fadeOutSoundOnChannel(3, 0);
  for (int32_t n = 4; n < 32; ++n) Script::loopSound(creak);
  // A snapshot of every channel's sound, so the checks below can prove the failed starts replaced
  // nothing.
  std::vector<platform::SoundChannelPtr> before;
  for (int32_t n = 0; n < 32; ++n) before.push_back(channel(n)->currentSound);
  for (auto& p : before) ASSERT_TRUE(p);
  Traces traces;
  Script::playSound(click);
  Script::loopSound(click);
  // A null sound adds no trace, so the two counted lines come only from the two click calls.
  Script::playSound(nullptr);
  EXPECT_EQ(traces.lines.size(), 2u);
  EXPECT_EQ(traces.count("No channels available to play sound"), 1);
  EXPECT_EQ(traces.count("No channels available to loop sound"), 1);
  for (int32_t n = 0; n < 32; ++n) EXPECT_EQ(channel(n)->currentSound, before[static_cast<size_t>(n)]) << n;
}

TEST_F(SoundChannels, TheAppliedVolumeIsTheChannelsTimesTheMaster) {
  Script::setVolumeForChannel(0.5, 3);
  Script::setVolumeForChannel(0.8, 4);
  Script::setVolumeForAllSounds(0.8);
  Script::playSoundOnChannel(creak, 3);
  // The channel's 0.5 times the master's 0.8 gives 0.4.
  EXPECT_DOUBLE_EQ(channel(3)->currentSound->getSoundTransform()->volume, 0.4);
  EXPECT_DOUBLE_EQ(creak->volume, 0.4);
  // A master change re-applies every playing channel; the channels keep their own.
  Script::setVolumeForAllSounds(0.5);
  // The master change re-applies the playing channel: 0.5 × 0.5 = 0.25.
  EXPECT_DOUBLE_EQ(channel(3)->currentSound->getSoundTransform()->volume, 0.25);
  EXPECT_DOUBLE_EQ(channel(3)->volume, 0.5);
  EXPECT_DOUBLE_EQ(channel(4)->volume, 0.8);
  Script::mute();
  Script::playSoundOnChannel(click, 4);
  // After mute, a new start still applies the channel's 0.8 times the master's 0.5, which gives
  // 0.4.
  EXPECT_DOUBLE_EQ(channel(4)->currentSound->getSoundTransform()->volume, 0.4);
}

// The channel's listener runs before the sound's listener. It finds channel 3 already free, so it
// can start the next sound there itself.
TEST_F(SoundChannels, AnEndRunsTheChannelsListenersThenTheSoundsOnAFreeChannel) {
  bool freeWhenCalled = false;
  onEnd(rt::Value(click), logs("sound"));
  onEnd(3, rt::fn([&](rt::Value) {
          log.push_back("channel");
          freeWhenCalled = !channel(3)->currentSound;
          Script::playSoundOnChannel(creak, 3);  // chains the next sound on the same channel
        }));
  Script::playSoundOnChannel(click, 3);
  // The end has left the mixer, but nothing is delivered until a frame runs.
  ASSERT_TRUE(testing_support::waitForEnds());
  sleepMs(20);
  EXPECT_TRUE(log.empty());  // only between frames
  h.frameAfter(10);
  EXPECT_EQ(log, (std::vector<std::string>{"channel", "sound"}));
  EXPECT_TRUE(freeWhenCalled);
  // The chained sound plays and stops like any other.
  ASSERT_TRUE(channel(3)->currentSound);
  EXPECT_TRUE(channel(3)->currentSound->isPlaying());
  EXPECT_EQ(channel(3)->currentClip, creak);
  Script::stopSoundOnChannel(3);
  EXPECT_FALSE(channel(3)->currentSound);
  // Stopping frees the mixer channel too, so none are busy.
  EXPECT_EQ(platform::Audio::busyChannels(), 0);
}

TEST_F(SoundChannels, TheOnChannelFormsReplaceWhatPlaysEvenWhenPaused) {
  Script::loopSoundOnChannel(drone, 8);
  auto first = channel(8)->currentSound;
  Script::pauseSoundOnChannel(8);
  Script::playSoundOnChannel(creak, 8);
  EXPECT_FALSE(first->isPlaying());
  // Replacing the sound clears the paused and looping flags and the saved position.
  EXPECT_FALSE(channel(8)->paused);
  EXPECT_FALSE(channel(8)->looping);
  EXPECT_EQ(channel(8)->position, 0);
  EXPECT_TRUE(channel(8)->currentSound->isPlaying());
  Script::loopSoundOnChannel(click, 8);
  EXPECT_TRUE(channel(8)->looping);
  EXPECT_EQ(channel(8)->currentClip, click);
  // Only one mixer channel is busy, so each replaced sound released its own.
  EXPECT_EQ(platform::Audio::busyChannels(), 1);
}

// Click's end arrives only after channel 0 was given creak. The frame drops it, and the end that
// is logged later is creak's own.
TEST_F(SoundChannels, AnEndThatArrivesAfterTheChannelWasReusedIsDropped) {
  onEnd(0, logs("end"));
  Script::playSoundOnChannel(click, 0);
  ASSERT_TRUE(testing_support::waitForEnds());
  Script::playSoundOnChannel(creak, 0);
  h.frameAfter(10);
  EXPECT_TRUE(log.empty());
  ASSERT_TRUE(channel(0)->currentSound);
  EXPECT_EQ(channel(0)->currentClip, creak);
  deliverEnds();
  EXPECT_EQ(log, std::vector<std::string>{"end"});
  EXPECT_FALSE(channel(0)->currentSound);
}

TEST_F(SoundChannels, StopFreesTheChannelResetsItsPositionAndReportsNothing) {
  onEnd(5, logs("end"));
  Script::playSoundOnChannel(creak, 5);
  // The wait makes sure the position has advanced, so the pause has something to save.
  ASSERT_TRUE(testing_support::waitUntil([] { return Script::getPositionForChannel(5) > 0; }));
  Script::pauseSoundOnChannel(5);
  EXPECT_GT(channel(5)->position, 0);
  Script::stopSoundOnChannel(5);
  EXPECT_FALSE(channel(5)->currentSound);
  EXPECT_FALSE(channel(5)->currentSource);
  EXPECT_EQ(channel(5)->position, 0);
  EXPECT_EQ(Script::getPositionForChannel(5), 0);
  // 350 ms is long enough for a clip's end to arrive. The empty log shows that a stop produces no
  // end report.
  sleepMs(350);
  h.frameAfter(10);
  EXPECT_TRUE(log.empty());
  Script::playSound(click);
  EXPECT_TRUE(channel(0)->currentSound);  // the first free one
}

TEST_F(SoundChannels, PauseKeepsThePositionAndAResumedOneShotStillReportsItsEnd) {
  onEnd(6, logs("end"));
  Script::playSoundOnChannel(drone, 6);
  ASSERT_TRUE(testing_support::waitUntil([] { return Script::getPositionForChannel(6) > 0; }));
  Script::pauseSoundOnChannel(6);
  double saved = channel(6)->position;
  EXPECT_GT(saved, 0);
  EXPECT_LT(saved, 1500);
  EXPECT_EQ(Script::getPositionForChannel(6), saved);
  // While paused, the reported position does not move.
  sleepMs(100);
  EXPECT_EQ(Script::getPositionForChannel(6), saved);
  h.frameAfter(10);
  EXPECT_TRUE(channel(6)->currentSound);  // a paused channel is busy
  Script::resumeSoundOnChannel(6);
  auto resumed = channel(6)->currentSound;
  // The resumed sound starts at the sample frame of the saved position, which may lie up
  // to one frame (1/44,100 s) before it.
  EXPECT_GE(Script::getPositionForChannel(6), saved - 1000.0 / 44100);
  // Resuming what is not paused does nothing.
  Script::resumeSoundOnChannel(6);
  EXPECT_EQ(channel(6)->currentSound, resumed);
  // The resumed one-shot plays to its end, and the channel's listener hears it once.
  deliverEnds();
  EXPECT_EQ(log, std::vector<std::string>{"end"});
  EXPECT_FALSE(channel(6)->currentSound);
}

TEST_F(SoundChannels, AResumedLoopPlaysOnOnceThenLoopsAgainWithoutAReport) {
  onEnd(7, logs("end"));
  Script::loopSoundOnChannel(click, 7);
  ASSERT_TRUE(testing_support::waitUntil([] { return Script::getPositionForChannel(7) > 0; }));
  Script::pauseSoundOnChannel(7);
  Script::resumeSoundOnChannel(7);
  auto resumed = channel(7)->currentSound;
  // The resumed remainder ends silently, and the loop restarts as a new sound on the same channel.
  deliverEnds();
  EXPECT_TRUE(log.empty());
  ASSERT_TRUE(channel(7)->currentSound);
  EXPECT_NE(channel(7)->currentSound, resumed);
  EXPECT_TRUE(channel(7)->looping);
  EXPECT_TRUE(channel(7)->currentSound->isPlaying());
}

TEST_F(SoundChannels, FadesMoveTheTransformAndLeaveTheChannelBusy) {
  Script::loopSoundOnChannel(drone, 1);
  auto playing = channel(1)->currentSound;
  Script::fadeOutSoundOnChannel(1, 0.5);
  // Ten frames of 10 ms are 100 ms into the 500 ms fade, so the volume lies between 0 and 1.
  h.frames(10, 10);
  double mid = playing->getSoundTransform()->volume;
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 1);
  // By now 600 ms have run, past the 500 ms fade. The volume is 0, but the sound keeps playing,
  // the channel stays busy and its own volume stays at 1.
  h.frames(50, 10);
  EXPECT_EQ(playing->getSoundTransform()->volume, 0);
  EXPECT_EQ(channel(1)->currentSound, playing);
  EXPECT_TRUE(playing->isPlaying());
  EXPECT_EQ(channel(1)->volume, 1);
  // A fade in ends at 1 whatever the channel and master volumes.
  Script::setVolumeForChannel(0.5, 1);
  Script::setVolumeForAllSounds(0.8);
  Script::fadeInSoundOnChannel(1, 0.3);
  // 400 ms pass the 0.3 s fade in, which ends at 1 rather than at 0.5 × 0.8.
  h.frames(40, 10);
  EXPECT_EQ(playing->getSoundTransform()->volume, 1);
  // A fade of 0 s applies at once; a free channel is left alone.
  Script::fadeOutSoundOnChannel(1, 0);
  EXPECT_EQ(playing->getSoundTransform()->volume, 0);
  Script::fadeOutSoundOnChannel(9, 0);
  // Channel 9 holds nothing, so its transform keeps 1.
  EXPECT_EQ(channel(9)->transform->volume, 1);
}

TEST_F(SoundChannels, AFadeStillRunningDrivesTheNextSoundOnItsChannel) {
  Script::playSoundOnChannel(drone, 2);
  Script::fadeOutSoundOnChannel(2, 0.4);
  h.frames(10, 10);
  Script::playSoundOnChannel(creak, 2);
  auto next = channel(2)->currentSound;
  // The new sound starts at full volume. From the next frame on, the fade still running on channel
  // 2 pulls it down, and 500 ms in total pass the 0.4 s fade.
  EXPECT_EQ(next->getSoundTransform()->volume, 1);
  h.frameAfter(10);
  EXPECT_LT(next->getSoundTransform()->volume, 1);
  h.frames(40, 10);
  EXPECT_EQ(next->getSoundTransform()->volume, 0);
}

TEST_F(SoundChannels, ASoundWithoutDataTracesAndLeavesTheChannelFree) {
  Traces traces;
  auto ghost = std::make_shared<com::quentyl::models::Sound>(424242, "Ghost", false, false, 0, 1, "wav");
  EXPECT_FALSE(ghost->src);
  Script::playSoundOnChannel(creak, 4);
  Script::playSoundOnChannel(ghost, 4);
  // The trace names the sound and its id. The channel ends up free, because the creak that was
  // playing on it was stopped too.
  EXPECT_EQ(traces.count("Trying to play uninitialized sound: Ghost - 424242"), 1);
  EXPECT_FALSE(channel(4)->currentSound);
  EXPECT_FALSE(channel(4)->currentClip);
  // A null sound only stops, and the channel is free.
  Script::playSoundOnChannel(creak, 4);
  Script::playSoundOnChannel(nullptr, 4);
  EXPECT_FALSE(channel(4)->currentSound);
  EXPECT_EQ(platform::Audio::busyChannels(), 0);
}

TEST_F(SoundChannels, UnloadingAnEffectStopsTheChannelsThatPlayIt) {
  Script::playSoundOnChannel(click, 4);
  Script::loopSoundOnChannel(click, 9);
  Script::playSoundOnChannel(creak, 5);
  // Unloading click stops channels 4 and 9, which play it. Creak on channel 5 keeps playing, and
  // while unloaded click reports a length of 0.
  click->unloadGraphics();
  EXPECT_FALSE(channel(4)->currentSound);
  EXPECT_FALSE(channel(9)->currentSound);
  EXPECT_TRUE(channel(5)->currentSound);
  EXPECT_EQ(Script::getSoundLength(click), 0);
  click->loadGraphics();
  Script::playSoundOnChannel(click, 4);
  EXPECT_TRUE(channel(4)->currentSound);
}

TEST_F(SoundChannels, ChannelsPlayOnAcrossSceneSwitchesAndStopWithTheEngine) {
  Script::loopSoundOnChannel(drone, 1);
  auto playing = channel(1)->currentSound;
  Script::switchScene(9842);
  h.settle();
  EXPECT_EQ(channel(1)->currentSound, playing);
  EXPECT_TRUE(playing->isPlaying());
  // Both the harness's handle and the static Engine::engine are released before the playing sound
  // is checked.
  h.engine.reset();
  com::quentyl::Engine::engine.reset();
  EXPECT_FALSE(playing->isPlaying());
  EXPECT_EQ(platform::Audio::busyChannels(), 0);
}

}  // namespace
}  // namespace engine_testing
