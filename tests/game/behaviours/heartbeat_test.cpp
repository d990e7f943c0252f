// The heartbeat (Design_387_387_Heartbeat, "Heartbeat" in the sample room 9830): its
// three levels on channels 21 and 22 with the pulsing shadow, the calming countdown,
// the stop, the breathing of the room's shadow, and silence with sound effects off.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game/GameActors.h"
#include "support/game/GameHarness.h"

namespace {

using game_testing::GameHarness;
using game_testing::lookOf;
using game_testing::SoundOp;

const std::string kHeartbeat = "Heartbeat";
// 988 is the pulsing shadow; 9050 is the room's shadow that breathes when no heartbeat plays.
constexpr int32_t kShadow = 988, kRoomShadow = 9050;

// One heartbeat level: its event, the HeartbeatState it sets, the sound it loops, the channel it
// plays on and the one it silences, then the first pulse's delay in ms, peak and rest alpha, and
// the pulse period in ms.
struct Level {
  const char* event;
  int state, sound, own, other;
  double firstPulse, peak, rest, period;
};
// Medium loops 364 on channel 21 every 1000 ms. High and Strong both loop 695 on 22 every 700 ms
// and differ only in peak and rest alpha.
const Level kLevels[] = {
    {"_customEvent_MedHB", 1, 364, 21, 22, 300, 0.3, 0, 1000},
    {"_customEvent_HighHB", 2, 695, 22, 21, 100, 0.7, 0.2, 700},
    {"_customEvent_StrongHB", 3, 695, 22, 21, 100, 1, 0.3, 700},
};

// Each op becomes text such as "loop 364" or "fadeOut 0.3". The sound is added only when it is 0
// or more. For ops starting with "fade", to_string gives "0.300000", which is cut to "0.3".
std::vector<std::string> opsOn(const GameHarness& game, int32_t channel) {
  std::vector<std::string> out;
  for (const SoundOp& s : game.records.soundsOn(channel))
    out.push_back(s.op + (s.sound >= 0 ? " " + std::to_string(s.sound) : "") +
                  (s.op.rfind("fade", 0) == 0 ? " " + std::to_string(s.amount).substr(0, 3) : ""));
  return out;
}

double shadowAlpha(const GameHarness& game) { return lookOf(game.actorsOfType(kShadow).at(0)).alpha; }

TEST(Heartbeat, EachLevelLoopsItsSoundOnItsChannelAndPulsesTheShadow) {
  for (const Level& level : kLevels) {
    GameHarness game(9830);
    // A counter of 30 keeps the calming countdown from changing the level during the checks.
    game.setAttribute("HeartbeatCounter", 30);
    game.wait(500);
    game.say(kHeartbeat, level.event);
    EXPECT_EQ(game.attribute("HeartbeatState").toInt(), level.state) << level.event;
    // The other channel gets only a 0.3 fade-out. The own channel is reset with a zero fade-out
    // before it loops and fades in over 0.5.
    EXPECT_EQ(opsOn(game, level.other), std::vector<std::string>{"fadeOut 0.3"});
    EXPECT_EQ(opsOn(game, level.own),
              (std::vector<std::string>{"fadeOut 0.0", "loop " + std::to_string(level.sound), "fadeIn 0.5"}));
    // Ten ms short of the first pulse the other channel has only its fade-out; one step later it
    // stops.
    game.wait(level.firstPulse - 10);
    EXPECT_EQ(game.records.soundsOn(level.other).size(), 1u) << "the other channel stops with the first pulse";
    game.step();
    EXPECT_EQ(opsOn(game, level.other).back(), "stop");
    // Up to the peak in 0.3 s, then down to the rest alpha in 0.3 s.
    game.wait(300);
    EXPECT_NEAR(shadowAlpha(game), level.peak, 0.01) << level.event;
    game.wait(310);
    EXPECT_NEAR(shadowAlpha(game), level.rest, 1e-9) << level.event;
    // The next pulse, one period after the first.
    game.wait(level.period - 610 + 300);
    EXPECT_NEAR(shadowAlpha(game), level.peak, 0.01) << level.event;
    // By now the 0.5 fade-in has finished.
    EXPECT_NEAR(game.channel(level.own).audibleVolume(), 1, 1e-9);
  }
}

TEST(Heartbeat, WithSoundEffectsOffItPlaysSilently) {
  GameHarness game(9830);
  game.setAttribute("OPT_SFXEnabled", false);
  game.say(kHeartbeat, "_customEvent_HighHB");
  // The sound still plays on channel 22, but at zero audible volume.
  EXPECT_NE(game.channel(22).currentSound, nullptr);
  EXPECT_EQ(game.channel(22).audibleVolume(), 0);
  game.wait(1000);
  EXPECT_EQ(game.channel(22).audibleVolume(), 0);

  // A level that was fading in when sound effects went off is silenced too.
  game.setAttribute("OPT_SFXEnabled", true);
  // Medium is 100 ms into its fade-in when effects go off. Repeating the event must silence
  // channel 21 too.
  game.say(kHeartbeat, "_customEvent_MedHB");
  game.wait(100);
  game.setAttribute("OPT_SFXEnabled", false);
  game.say(kHeartbeat, "_customEvent_MedHB");
  game.wait(1000);
  EXPECT_EQ(game.channel(21).audibleVolume(), 0);
}

TEST(Heartbeat, AHighHeartbeatCalmsToMediumAndThenToSilence) {
  GameHarness game(9830);
  // Decrements at 990, 1990 and 2990 ms take 3 to 0. The tick at 3990 then steps down to medium
  // and resets the counter to 10.
  game.setAttribute("HeartbeatCounter", 3);
  game.say(kHeartbeat, "_customEvent_HighHB");
  // The countdown runs at 990, 1990 ... ms: three decrements, then the step down.
  game.wait(2990);
  // The sound records are cleared so only the ops of the step down are compared.
  game.records.sounds.clear();
  EXPECT_EQ(game.attribute("HeartbeatState").toInt(), 2);
  EXPECT_EQ(game.attribute("HeartbeatCounter").toInt(), 0);
  game.wait(1000);
  EXPECT_EQ(game.attribute("HeartbeatState").toInt(), 1);
  EXPECT_EQ(game.attribute("HeartbeatCounter").toInt(), 10);
  EXPECT_EQ(opsOn(game, 21), (std::vector<std::string>{"fadeOut 0.0", "loop 364", "fadeIn 0.5"}));
  EXPECT_EQ(opsOn(game, 22), std::vector<std::string>{"fadeOut 0.3"});
  game.wait(300);
  EXPECT_EQ(opsOn(game, 22).back(), "stop");

  // Ten more decrements and the step at 0: silence about 11 s later.
  game.records.sounds.clear();
  // 4290 + 9700 = 13990 ms is the tenth decrement after the reset, bringing the counter to 0. The
  // next tick, 1000 ms later, ends the heartbeat.
  game.wait(9700);
  EXPECT_EQ(game.attribute("HeartbeatState").toInt(), 1);
  EXPECT_EQ(game.attribute("HeartbeatCounter").toInt(), 0);
  game.wait(1000);
  EXPECT_EQ(game.attribute("HeartbeatState").toInt(), 0);
  EXPECT_EQ(opsOn(game, 21), std::vector<std::string>{"fadeOut 0.5"});
  game.wait(500);
  EXPECT_EQ(opsOn(game, 21).back(), "stop");
}

TEST(Heartbeat, AStrongHeartbeatDoesNotCalmDown) {
  GameHarness game(9830);
  game.setAttribute("HeartbeatCounter", 1);
  // With the counter at 1, five seconds would calm High, but Strong keeps state 3.
  game.say(kHeartbeat, "_customEvent_StrongHB");
  game.wait(5000);
  EXPECT_EQ(game.attribute("HeartbeatState").toInt(), 3);
}

TEST(Heartbeat, StopSilencesBothChannelsAndFadesTheShadowOut) {
  GameHarness game(9830);
  game.say(kHeartbeat, "_customEvent_HighHB");
  // 450 ms in, High's first pulse (at 100 ms) is near its 0.7 peak, so the fade-out has something
  // to fade.
  game.wait(450);
  ASSERT_GT(shadowAlpha(game), 0.1);
  game.records.sounds.clear();
  game.say(kHeartbeat, "_customEvent_StopHB");
  EXPECT_EQ(game.attribute("HeartbeatState").toInt(), 0);
  EXPECT_EQ(opsOn(game, 21), std::vector<std::string>{"fadeOut 0.5"});
  EXPECT_EQ(opsOn(game, 22), std::vector<std::string>{"fadeOut 0.5"});
  game.wait(500);
  EXPECT_EQ(opsOn(game, 21).back(), "stop");
  EXPECT_EQ(opsOn(game, 22).back(), "stop");
  game.wait(500);
  EXPECT_NEAR(shadowAlpha(game), 0, 1e-9);
  game.wait(3000);
  EXPECT_NEAR(shadowAlpha(game), 0, 1e-9) << "the pulses ended";
}

TEST(Heartbeat, EnteringARoomResumesMediumAndHighButNotStrong) {
  // Each state starts in room 9831 and then enters 9830. Medium is expected on channel 21 and the
  // others on 22. Only states 1 and 2 should sound and pulse, and the state is never changed.
  for (int state : {0, 1, 2, 3}) {
    GameHarness game(9831);
    game.setAttribute("HeartbeatState", state);
    game.setAttribute("HeartbeatCounter", 30);
    game.enter(9830);
    const bool resumed = state == 1 || state == 2;
    EXPECT_EQ(game.channel(state == 1 ? 21 : 22).currentSound != nullptr, resumed) << state;
    game.wait(2000);
    double highest = 0;
    // The highest alpha over 100 steps shows whether any pulse ran.
    for (int i = 0; i < 100; ++i) {
      game.step();
      highest = std::max(highest, shadowAlpha(game));
    }
    EXPECT_EQ(highest > 0.1, resumed) << state;
    EXPECT_EQ(game.attribute("HeartbeatState").toInt(), state);
  }
}

TEST(Heartbeat, WithoutAHeartbeatTheRoomsShadowBreathesAroundTheBrightness) {
  GameHarness game(9831);
  game.setAttribute("Brightness", 90);
  game.enter(9830);
  auto shadow = game.actorsOfType(kRoomShadow).at(0);
  // A Brightness of 90 sets the room shadow's alpha to 0.9.
  EXPECT_DOUBLE_EQ(lookOf(shadow).alpha, 0.9);
  // The breathing task runs at 1990, 3990 ... ms, each fade taking the 2 s to the next.
  game.wait(3980);
  EXPECT_NEAR(lookOf(shadow).alpha, 0.7, 0.01);
  EXPECT_TRUE(game.field(kHeartbeat, "_Fading").toBool());
  game.wait(2000);
  EXPECT_NEAR(lookOf(shadow).alpha, 0.9, 0.01);
  EXPECT_FALSE(game.field(kHeartbeat, "_Fading").toBool());

  // No breathing while a heartbeat plays.
  game.wait(20);
  game.setAttribute("HeartbeatCounter", 30);
  game.say(kHeartbeat, "_customEvent_MedHB");
  game.wait(2000);
  // Two seconds let the pulsing settle before the room shadow is checked for six more seconds.
  const double settled = lookOf(shadow).alpha;
  game.wait(6000);
  EXPECT_EQ(lookOf(shadow).alpha, settled);
}

TEST(Heartbeat, WithoutShadowWorkItNeitherPulsesNorCalmsDown) {
  GameHarness game(9830);
  // With _UseShadow off, the shadow never pulses, and the counter stays at 1, so the countdown
  // never runs either.
  game.behaviour(kHeartbeat)->setField("_UseShadow", false);
  game.setAttribute("HeartbeatCounter", 1);
  game.say(kHeartbeat, "_customEvent_HighHB");
  game.wait(5000);
  EXPECT_EQ(shadowAlpha(game), 0);
  EXPECT_EQ(game.attribute("HeartbeatState").toInt(), 2);
  EXPECT_EQ(game.attribute("HeartbeatCounter").toInt(), 1);
}

TEST(Heartbeat, WhilePausedThePulsesAndTheCountdownWaitButTheLoopGoesOn) {
  GameHarness game(9830);
  game.setAttribute("HeartbeatCounter", 2);
  game.say(kHeartbeat, "_customEvent_MedHB");
  game.pause();
  game.wait(5000);
  // Paused, the counter and shadow hold, but channel 21 keeps its sound and is not paused.
  EXPECT_EQ(game.attribute("HeartbeatCounter").toInt(), 2);
  EXPECT_EQ(shadowAlpha(game), 0);
  EXPECT_NE(game.channel(21).currentSound, nullptr);
  EXPECT_FALSE(game.channel(21).paused);
}

TEST(Heartbeat, InTheDiningRoomTheShadowSitsBehindTheRoomUntilVeroIsDead) {
  for (bool dead : {false, true}) {
    GameHarness game(9831);
    game.setAttribute("Vero_Dead", dead);
    // Room 29 is the dining room; the pulsing shadow's layer depends on Vero_Dead.
    game.enter(29);
    auto shadow = game.actorsOfType(kShadow).at(0);
    EXPECT_EQ(shadow->getLayerName().toString(), dead ? "HUD1" : "Back");
  }
}

}  // namespace
