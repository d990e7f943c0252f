// The body of the centipede monster (actor type 365): the head it creates by
// Fogna_Status, the breathing, the turns it makes with its head, the messages it passes
// on, the kill's cut-scene flag and the dead pose.

#include <gtest/gtest.h>

#include <string>

#include "support/game/CreatureStage.h"

namespace {

using game_testing::ActorPtr;
using game_testing::createActor;
using game_testing::GameHarness;
using game_testing::kCreatureStage;

// Actor type ids handed to createActor and actorsOfType; the head tests count heads by kHead.
constexpr int32_t kBody = 365, kHead = 527;

// Each Monster owns its own harness, so no state carries between cases. The status attribute is
// written before the body is created because the body settles at creation whether it makes a head.
struct Monster {
  // game is built from its member initializer before this body runs, so setAttribute and
  // createActor act on a live harness.
  explicit Monster(const rt::Value& status) {
    game.setAttribute("Fogna_Status", status);
    body = createActor(kBody, 154, 70, "Scene1");
  }
  // Prefixes "_customEvent_", so tell("Death") shouts "_customEvent_Death" to the body with no
  // arguments.
  void tell(const char* message) { body->shout(std::string("_customEvent_") + message, nullptr); }
  // Reads the body script's "Head" field and casts it to an Actor; tests call it only where a head
  // has been made.
  ActorPtr head() const { return body->getValue("ActorEvents_365", "Head").as<com::quentyl::models::Actor>(); }
  // Reads a boolean field of the head's own script, so it needs head() to return a live head.
  bool headFlag(const char* name) const { return head()->getValue("ActorEvents_527", name).toBool(); }

  GameHarness game{kCreatureStage};
  ActorPtr body;
};

// Status 0 makes an unusual head: small, high and shaking. ReturnToNormal then brings it to the
// pose that statuses 1 to 3 start in.
TEST(MonsterBody, AtStatus0TheHeadLeapsSmallHighAndShakingUntilItReturnsToNormal) {
  Monster m(rt::Value(0));
  auto head = m.head();
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->getLayerName().toString(), "Scene2");
  EXPECT_EQ(head->getAnimation(), "Angry");
  EXPECT_EQ(head->getX(false), 96);
  EXPECT_EQ(head->getY(false), -37);
  EXPECT_EQ(head->realScaleX, 0.4);
  EXPECT_TRUE(m.headFlag("ShakeOn"));
  m.tell("ReturnToNormal");
  EXPECT_FALSE(m.headFlag("ShakeOn"));
  EXPECT_EQ(head->getAnimation(), "Idle");
  EXPECT_EQ(head->getX(false), 107);
  EXPECT_EQ(head->getY(false), 35);
  EXPECT_EQ(head->realScaleX, 1);
  // After the return the head still runs its own events script, not a copy or a replacement.
  EXPECT_EQ(game_testing::eventsScriptOf(head)->className(), "scripts.ActorEvents_527");
}

// The whole numbers 1 and 3.0 count like the integers. The string "1", an empty value, 1.5 and 4
// make no head.
TEST(MonsterBody, OnlyTheStatusNumbers0To3MakeAHead) {
  const struct {
    rt::Value status;
    bool head;
  } cases[] = {{rt::Value(1), true},  {rt::Value(1.0), true}, {rt::Value(2), true},    {rt::Value(3.0), true},
               {rt::Value(4), false}, {rt::Value(), false},   {rt::Value("1"), false}, {rt::Value(1.5), false}};
  for (const auto& c : cases) {
    Monster m(c.status);
    // The status string names the failing case in the message.
    EXPECT_EQ(m.game.actorsOfType(kHead).size(), c.head ? 1u : 0u) << c.status.toString();
    // Cases without a head have no pose to check.
    if (!c.head) continue;
    EXPECT_EQ(m.head()->getX(false), 107);
    EXPECT_EQ(m.head()->getY(false), 35);
    EXPECT_EQ(m.head()->getAnimation(), "Idle");
  }
}

TEST(MonsterBody, IdlingBreathesTheBodyAndIdlesTheHeadUntilStopped) {
  Monster m(rt::Value(1));
  m.tell("IdleHead");
  EXPECT_TRUE(m.headFlag("IdleHeadMovement"));
  // At 3000 ms the first breath has drawn its growth: 3 on x and 0 on y.
  m.game.wait(3000);
  EXPECT_EQ(m.body->getValue("ActorEvents_365", "RandXGrowth").toFloat(), 3);
  EXPECT_EQ(m.body->getValue("ActorEvents_365", "RandYGrowth").toFloat(), 0);
  m.game.wait(1490);  // the breath's turn back, made in the task pass
  const double widest = m.body->realScaleX;
  // The breath grows x toward 1.03 over 2000 ms and turns back at 1490 ms, so the widest scale is
  // 1 + 0.03 * 1490 / 2000 ≈ 1.0224. y stays 1 because its growth is 0.
  EXPECT_NEAR(widest, 1 + 0.03 * 1490 / 2000, 0.002);
  EXPECT_EQ(m.body->realScaleY, 1);
  m.game.wait(1500);
  EXPECT_LT(m.body->realScaleX, widest) << "settling back";
  // A velocity is set first so the check below shows that StopIdleHead zeroes it.
  m.body->setXVelocity(2);
  m.tell("StopIdleHead");
  EXPECT_FALSE(m.headFlag("IdleHeadMovement"));
  EXPECT_EQ(m.body->getXVelocity(), 0);
  EXPECT_EQ(m.head()->getXVelocity(), 0);
  // Three more seconds with exactly 1 shows that the last breath settled and no new one began.
  m.game.wait(3000);
  EXPECT_EQ(m.body->realScaleX, 1) << "no further breath";
}

// The mirror is not immediate: it lands after 100 ms, and the head then moves to its right-side
// place (265, 48).
TEST(MonsterBody, TurningMirrorsTheBodyWithItsHead) {
  Monster m(rt::Value(2));
  m.tell("TurnRight");
  EXPECT_EQ(m.body->realScaleX, 1);
  m.game.wait(100);
  EXPECT_EQ(m.body->realScaleX, -1);
  EXPECT_EQ(m.head()->realScaleX, -1);
  EXPECT_EQ(m.head()->getX(false), 265);
  EXPECT_EQ(m.head()->getY(false), 48);
  m.tell("TurnLeft");
  EXPECT_EQ(m.body->realScaleX, -1);
  m.game.wait(100);
  EXPECT_EQ(m.body->realScaleX, 1);
  EXPECT_EQ(m.head()->realScaleX, 1);
  EXPECT_EQ(m.head()->getX(false), 107);
}

// The cutscene flag and the head's stopped idle are both set on the same call as the message. The
// body's growth flag stays true.
TEST(MonsterBody, TheKillSetsTheCutsceneAtOnceAndLeavesTheBodyBreathing) {
  Monster m(rt::Value(1));
  m.tell("IdleHead");
  m.tell("Death");
  EXPECT_TRUE(m.game.attribute("Cutscene").toBool());
  EXPECT_FALSE(m.headFlag("IdleHeadMovement"));
  EXPECT_TRUE(m.body->getValue("ActorEvents_365", "IdleBodyGrowth").toBool());
  // 3500 ms covers the head's counting shout at 3480 ms, so it is the last message sent.
  m.game.wait(3500);
  EXPECT_EQ(m.game.records.messagesSent().back(), "shout _customEvent_IncreaseDeathCounter");
}

TEST(MonsterBody, ItsDeathLaysTheBodyDownWhereANewDeadBodyLiesAsTheHeadVanishes) {
  Monster m(rt::Value(3));
  m.tell("TurnRight");
  m.game.wait(100);
  m.tell("FognaDeath");
  // At 10990 ms the body is still Idle and the head already invisible. One more 10 ms step lays
  // the body down.
  m.game.wait(10990);
  EXPECT_EQ(m.body->getAnimation(), "Idle");
  EXPECT_EQ(m.head()->alpha(), 0);
  m.game.step();
  EXPECT_EQ(m.body->getAnimation(), "Dead");
  EXPECT_EQ(m.body->getX(false), 193);
  EXPECT_EQ(m.body->getY(false), 60);
  // The dead pose is unmirrored even though the body was turned right before dying.
  EXPECT_EQ(m.body->realScaleX, 1);
  // The head is only made invisible; it is not removed.
  EXPECT_TRUE(m.head()->isAlive());
}

TEST(MonsterBody, WithoutAHeadEveryMessageIsHarmlessAndUnknownOnesAreIgnored) {
  // Status 4 makes no head. Every message, including "StopIdleHeadMovement" which the body does
  // not handle, must pass without one.
  Monster m(rt::Value(4));
  for (const char* message : {"IdleHead", "StopIdleHead", "TurnLeft", "TurnRight", "ReturnToNormal", "Death",
                              "FognaDeath", "StopIdleHeadMovement"})
    m.tell(message);
  m.game.wait(12000);
  EXPECT_TRUE(m.game.actorsOfType(kHead).empty());
  // The dead pose arrives after 12 s even with no head.
  EXPECT_EQ(m.body->getAnimation(), "Dead");
  m.tell("CreateHead");
  ASSERT_EQ(m.game.actorsOfType(kHead).size(), 1u);
  // A head made later by CreateHead stands at (132, 48), not at the (107, 35) of a head made at
  // creation.
  EXPECT_EQ(m.head()->getX(false), 132);
  EXPECT_EQ(m.head()->getY(false), 48);
}

}  // namespace
