#pragma once
// The engine over the sample data with its 32 sound channels on SDL's dummy audio
// driver. Sounds play in real time; a test waits for the audio thread to queue the
// ends it expects, then delivers them with the next frame, as the game's loop does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "engine/behavior/Script.h"
#include "engine/models/Sound.h"
#include "engine/models/SoundChannel.h"
#include "runtime/TableEntries.h"
#include "support/AudioWait.h"

namespace engine_testing {

class SoundFixture : public ::testing::Test {
 protected:
  using Script = com::quentyl::behavior::Script;
  using SoundPtr = std::shared_ptr<com::quentyl::models::Sound>;
  using ChannelPtr = std::shared_ptr<com::quentyl::models::SoundChannel>;

  std::shared_ptr<com::quentyl::models::SoundChannel> channel(int32_t n) {
    return h.engine->channels->get(n).as<com::quentyl::models::SoundChannel>();
  }
  // Waits for n ends from the audio thread and delivers them in the next frame.
  void deliverEnds(size_t n = 1) {
    ASSERT_TRUE(testing_support::waitForEnds(n)) << "no sound ended";
    h.frameAfter(10);
  }
  // Registers the function for the end of sounds on a channel (an integer) or of a sound.
  void onEnd(const rt::Value& key, const rt::FunctionPtr& f) {
    rt::listUnder(h.engine->soundListeners, key)->push(rt::Value(f));
  }
  // A listener that appends the tag to the log.
  rt::FunctionPtr logs(std::string tag) {
    return rt::fn([this, tag](rt::Value) { log.push_back(tag); });
  }

  EngineHarness h;
  std::vector<std::string> log;
  SoundPtr click = Script::getSound(9101);  // 80 ms
  SoundPtr creak = Script::getSound(9102);  // 300 ms
  SoundPtr drone = Script::getSound(9103);  // music, 1.5 s
};

}  // namespace engine_testing
