// The sound statics of scripts: finding sounds, lengths and positions, the
// operations on all channels, and calls by name.
#include <gtest/gtest.h>

#include "SoundFixture.h"

namespace engine_testing {
namespace {

// Adds a helper that runs Script statics through the runtime's class info, so tests can check the
// argument conversion that direct C++ calls skip.
class ScriptSounds : public SoundFixture {
 protected:
  // The named static must exist. Whatever it returns comes back as an rt::Value.
  rt::Value call(const std::string& name, std::vector<rt::Value> args) {
    return Script::staticClass().staticMethod(name)->invoke(args);
  }
};

TEST_F(ScriptSounds, SoundsAreFoundByIdAndByName) {
  EXPECT_EQ(click->name, "Click");
  EXPECT_EQ(Script::getSound(1232)->name, "Sound1232");
  EXPECT_TRUE(Script::getSound(118)->streaming);
  // An id that matches nothing gives null, while the next line shows that an id of another kind
  // throws instead.
  EXPECT_EQ(Script::getSound(123456), nullptr);
  EXPECT_THROW(Script::getSound(330), rt::Error);  // a background
  // Repeats the call so the thrown error's text can be checked.
  try {
    Script::getSound(330);
  } catch (const rt::Error& e) {
    EXPECT_EQ(e.value().toString(), "Invalid Cast");
  }
  EXPECT_EQ(Script::getSoundByName("Creak"), creak);
  // Name lookup is case-sensitive.
  EXPECT_EQ(Script::getSoundByName("creak"), nullptr);
  // Name lookup only finds sounds: a name of another kind gives null rather than the throw that id
  // lookup gives.
  EXPECT_EQ(Script::getSoundByName("Backdrop330"), nullptr);
}

TEST_F(ScriptSounds, LengthsAndPositionsInMilliseconds) {
  // Lengths are in milliseconds; the click is about 80 ms, with 1 ms of tolerance.
  EXPECT_NEAR(Script::getSoundLength(click), 80, 1);
  EXPECT_EQ(Script::getSoundLength(nullptr), 0);
  EXPECT_EQ(Script::getSoundLength(drone), 0);  // music holds no data until it plays
  // Looping the drone on channel 2 gives it data, so its length is now about 1500 ms.
  Script::loopSoundOnChannel(drone, 2);
  EXPECT_NEAR(Script::getSoundLength(drone), 1500, 1);
  EXPECT_NEAR(Script::getSoundLengthForChannel(2), 1500, 1);
  // Polls until playback has advanced; the ASSERT ends the test if it never does.
  ASSERT_TRUE(testing_support::waitUntil([] { return Script::getPositionForChannel(2) > 0; }));
  EXPECT_LT(Script::getPositionForChannel(2), 1500);
  // -1 and 32 lie outside 0..31, and 3 is in range but idle; all three give 0 for both position
  // and length.
  for (int32_t n : {-1, 32, 3}) {
    EXPECT_EQ(Script::getPositionForChannel(n), 0) << n;
    EXPECT_EQ(Script::getSoundLengthForChannel(n), 0) << n;
  }
}

TEST_F(ScriptSounds, OperationsOnAllChannels) {
  Script::playSoundOnChannel(creak, 0);
  Script::loopSoundOnChannel(drone, 31);
  // A duration of 0 applies the fade at once, so both ends of the channel range read volume 0
  // right away.
  Script::fadeOutForAllSounds(0);
  EXPECT_EQ(channel(0)->currentSound->getSoundTransform()->volume, 0);
  EXPECT_EQ(channel(31)->currentSound->getSoundTransform()->volume, 0);
  Script::fadeInForAllSounds(0);
  EXPECT_EQ(channel(31)->currentSound->getSoundTransform()->volume, 1);
  Script::stopAllSounds();
  // Every one of the 32 channels is empty afterwards, and the platform reports no busy channel.
  for (int32_t n = 0; n < 32; ++n) EXPECT_FALSE(channel(n)->currentSound) << n;
  EXPECT_EQ(platform::Audio::busyChannels(), 0);
  // Channels outside 0..31 are ignored.
  Script::playSoundOnChannel(click, 32);
  Script::stopSoundOnChannel(-1);
  Script::setVolumeForChannel(0.3, 40);
  EXPECT_EQ(platform::Audio::busyChannels(), 0);
}

TEST_F(ScriptSounds, CallsByNameConvertTheirArguments) {
  call("setVolumeForChannel", {rt::Value(0.25), rt::Value(2)});
  EXPECT_EQ(channel(2)->volume, 0.25);
  // The channel argument 2.9 is truncated to 2, as channel 2 is the one checked.
  call("playSoundOnChannel", {rt::Value(creak), rt::Value(2.9)});
  EXPECT_EQ(channel(2)->currentClip, creak);
  // Anything but a sound counts as null: the channel is only stopped.
  call("playSoundOnChannel", {rt::Value("Creak"), rt::Value(2)});
  // Channel 2 held creak from the previous call, so this shows it was stopped.
  EXPECT_FALSE(channel(2)->currentSound);
  call("playSound", {rt::Value(click)});
  // With every channel idle, playSound without a channel lands on channel 0.
  EXPECT_TRUE(channel(0)->currentSound);
  // A call by name returns an rt::Value, which as<>() unwraps back to the sound.
  EXPECT_EQ(call("getSound", {rt::Value(9102)}).as<com::quentyl::models::Sound>(), creak);
  EXPECT_GT(call("getSoundLength", {rt::Value(creak)}).toFloat(), 0);
  call("stopAllSounds", {});
  EXPECT_FALSE(channel(0)->currentSound);
  // Channel methods by name too.
  auto c = channel(5);
  // Channel objects take calls by name too, and loopSound sets their looping flag.
  c->call("loopSound", click);
  EXPECT_TRUE(c->looping);
  c->call("stopSound");
  EXPECT_FALSE(c->currentSound);
}

}  // namespace
}  // namespace engine_testing
