// The end of a sound in the running application: the loop delivers it on the main
// thread between frames, before the frame's steps.
#include <gtest/gtest.h>

#include <vector>

#include "EngineInApp.h"
#include "engine/models/Sound.h"
#include "engine/models/SoundChannel.h"
#include "runtime/TableEntries.h"
#include "support/AudioWait.h"

namespace engine_testing {
namespace {

using com::quentyl::behavior::Script;

class SoundInApp : public EngineInApp {};

TEST_F(SoundInApp, TheLoopDeliversAnEndBeforeTheNextFramesSteps) {
  std::vector<int> heardAtStep;
  rt::listUnder(engine().soundListeners, rt::Value(4))->push(rt::Value(rt::fn([&](rt::Value) {
    heardAtStep.push_back(stepCount());
  })));
  step();
  Script::playSoundOnChannel(Script::getSound(9101), 4);
  ASSERT_TRUE(testing_support::waitForEnds());
  EXPECT_TRUE(heardAtStep.empty());
  const int before = stepCount();
  step();
  ASSERT_EQ(heardAtStep.size(), 1u);
  EXPECT_EQ(heardAtStep[0], before);
  EXPECT_FALSE(engine().channels->get(4).as<com::quentyl::models::SoundChannel>()->currentSound);
}

}  // namespace
}  // namespace engine_testing
