// The kill scene in the hall (scene 23) and the kid's room (scene 32): two rooms that
// play one timeline to their end, the first counting the death under cause 3, the
// second ending the preview.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/models/Actor.h"
#include "game/ids/Sounds.h"
#include "game/rooms/Hall/Ids.h"
#include "game/rooms/HallKill/Ids.h"
#include "game/rooms/KidRoom/Ids.h"
#include "game/rooms/RoomScript.h"
#include "runtime/List.h"
#include "support/game/HallScene.h"
#include "support/game/RoomHarness.h"

namespace {

using game_testing::ActorPtr;
using game_testing::RoomHarness;
using game_testing::Said;
// The harness times of a sound's plays on a channel.
using hall_testing::playTimes;
namespace sound = scripts::sound;

constexpr int32_t kKillScene = 23, kKidRoom = 32;

// Builds the ten-entry death tally with every slot 0 but index 3, which holds count;
// deathsWithThird(2) gives 0,0,0,2,0,0,0,0,0,0.
rt::Value deathsWithThird(int32_t count) {
  auto list = std::make_shared<rt::List>();
  for (int32_t i = 0; i < 10; ++i) list->push(rt::Value(i == 3 ? count : 0));
  return rt::Value(list);
}

// ---- The kill scene ----

TEST(KillScene, TheAuntComesInEightStepsAndStrikes) {
  // Sound effects are on so plays are recorded, music is off, and the tally at index 3 starts at
  // 0.
  RoomHarness room(kKillScene,
                   {{"OPT_SFXEnabled", true}, {"OPT_BGMEnabled", false}, {"DeathsCount", deathsWithThird(0)}});
  EXPECT_FALSE(room.flag("CanTakeSnapshot"));
  ActorPtr aunt = room.room()->_ChaseActor;
  ASSERT_TRUE(aunt);
  EXPECT_EQ(aunt->typeID, 67);
  EXPECT_EQ(aunt->getAnimation(), "Standing");
  EXPECT_DOUBLE_EQ(aunt->getX(), 322);
  EXPECT_DOUBLE_EQ(aunt->getY(), 46);
  struct Pose {
    double at, scale, x, y;
  };
  // One pose every 200 ms from 700 to 1900, the scale rising by 0.1 per pose while x falls from
  // 304 to 194 and then turns back to 199.
  const Pose poses[] = {{700, 0.5, 304, 59},  {900, 0.6, 288, 64},  {1100, 0.7, 269, 73}, {1300, 0.8, 245, 78},
                        {1500, 0.9, 219, 87}, {1700, 1.0, 194, 90}, {1900, 1.1, 199, 86}};
  for (const auto& p : poses) {
    // wait takes a duration, so the target minus now lands 10 ms after each pose time: from now 0
    // the first wait is 710 ms.
    room.wait(p.at + 10 - room.now());
    SCOPED_TRACE(p.at);
    EXPECT_DOUBLE_EQ(aunt->getX(), p.x);
    EXPECT_DOUBLE_EQ(aunt->getY(), p.y);
    EXPECT_NEAR(aunt->realScaleX, p.scale, 1e-9);
  }
  EXPECT_DOUBLE_EQ(room.sceneActor(13)->alpha(), 0);
  EXPECT_DOUBLE_EQ(room.sceneActor(14)->alpha(), 0);
  EXPECT_EQ(playTimes(room, sound::AuntStepNear, 20).size(), 2u);
  EXPECT_EQ(playTimes(room, sound::AuntStepFar, 13).size(), 1u);
  // At 2210 ms the aunt strikes, with the catch and death-effect sounds and the death effect and
  // heartbeat stop each sent once.
  room.wait(2210 - room.now());
  EXPECT_EQ(aunt->getAnimation(), "Death");
  EXPECT_DOUBLE_EQ(aunt->getX(), 159);
  EXPECT_DOUBLE_EQ(aunt->getY(), 44);
  EXPECT_EQ(playTimes(room, sound::AuntCatch, 14).size(), 1u);
  EXPECT_EQ(playTimes(room, sound::DeathEffect, 3).size(), 1u);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_DeathEffect"), 1);
  EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_StopHB"), 1);
  // By 3210 ms the tally's index 3 has gone from 0 to 1; the hint stays 0 because this is only the
  // first kill in the hall.
  room.wait(3210 - room.now());
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 1);
  EXPECT_EQ(room.attribute("DeathsCount").list()->get(3).toInt(), 1);
  EXPECT_EQ(playTimes(room, sound::DeathBlow, 15).size(), 1u);
  EXPECT_EQ(room.attribute("GameOverHint").toInt(), 0);
  room.wait(5710 - room.now());
  EXPECT_EQ(playTimes(room, sound::GameOverMusic, 2).size(), 1u);
  EXPECT_EQ(room.text("BackgroundMusic"), "GameOver");
  room.wait(6050 - room.now());  // the switch's chain has 10 links: it may come 100 ms early
  EXPECT_EQ(room.switchedTo(), 0);
  // Between 6050 and 6210 ms the switch to scene 15 fires, leaving over 2 seconds.
  room.wait(6210 - room.now());
  EXPECT_EQ(room.switchedTo(), 15);
  EXPECT_DOUBLE_EQ(room.records.switches.back().leaveSeconds, 2);
  EXPECT_EQ(room.label(), "null");
}

// With 1 earlier kill the count reaches 2 and the hint keeps its 1; with 2 earlier kills this
// third one sets it to 4; 3300 ms is past the increment at about 3210.
TEST(KillScene, TheThirdKillInTheHallSetsTheHint) {
  for (int before : {1, 2}) {
    RoomHarness room(kKillScene, {{"DeathsCount", deathsWithThird(before)}, {"GameOverHint", rt::Value(1)}});
    room.wait(3300);
    EXPECT_EQ(room.attribute("GameOverHint").toInt(), before == 2 ? 4 : 1) << before;
  }
}

TEST(KillScene, TheHallLooksAsTheHallLeftIt) {
  // Two harnesses with opposite flags: the matches and wallpaper stay while untouched, and a
  // removed wallpaper leaves one glyph at x 93.
  RoomHarness plain(kKillScene, {{"Matches_PickedUp", false}, {"Corridor3_Wallpaper_Removed", false}});
  EXPECT_TRUE(plain.sceneActor(scripts::hall_kill::MATCHES));
  EXPECT_TRUE(plain.regionExists(scripts::hall_kill::WALLPAPER));
  EXPECT_TRUE(plain.actorsOfType(scripts::hall::GLYPH_TYPE).empty());
  RoomHarness changed(kKillScene, {{"Matches_PickedUp", true}, {"Corridor3_Wallpaper_Removed", true}});
  EXPECT_FALSE(changed.sceneActor(scripts::hall_kill::MATCHES));
  EXPECT_FALSE(changed.regionExists(scripts::hall_kill::WALLPAPER));
  ASSERT_EQ(changed.actorsOfType(scripts::hall::GLYPH_TYPE).size(), 1u);
  EXPECT_DOUBLE_EQ(changed.actorsOfType(scripts::hall::GLYPH_TYPE)[0]->getX(), 93);
}

// ---- The kid's room ----

class KidRoom : public ::testing::Test {
 protected:
  RoomHarness room{kKidRoom, {{"OPT_SFXEnabled", true}, {"OPT_BGMEnabled", true}, {"Can_Save", true}}};
  // The room's dialog counter read as an int: nonzero while a line waits for a click, 0 once one
  // takes it.
  int counter() const { return static_cast<int>(room.room()->_CutsceneDialog); }
};

TEST_F(KidRoom, TwoClickedLinesThenTheMonsterEndsThePreview) {
  EXPECT_TRUE(room.flag("Cutscene"));
  EXPECT_FALSE(room.flag("Can_Save"));
  EXPECT_EQ(room.text("Current_Scene"), "Scene_KidRoom");
  room.wait(700);
  EXPECT_EQ(room.cutsceneLines(), std::vector<Said>{Said("Uhm?! Why is it so dark in here?")});
  // At 700 ms no line waits yet, so this click leaves the counter at 0.
  room.clickAt({200, 100});
  EXPECT_EQ(counter(), 0) << "before 1200 ms";
  room.wait(1200 - room.now());
  // The click at y 230 falls in the pause corner and leaves the waiting line at 1; the click at y
  // 200 takes it, setting 0 and starting the roar.
  room.clickAt({440, 230});
  EXPECT_EQ(counter(), 1) << "the pause corner";
  room.clickAt({440, 200});
  const double first = room.now();
  EXPECT_EQ(counter(), 0);
  EXPECT_EQ(playTimes(room, sound::MonsterRoar, 12).size(), 1u);
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 0);
  room.wait(600);
  EXPECT_EQ(room.cutsceneLines().back(), Said("What was that?!"));
  EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_MedHB"), 1);
  EXPECT_EQ(room.attribute("HeartbeatCounter").toFloat(), 20000);
  // A step is still pending, so this click does not stop the dialog.
  room.clickAt({200, 100});
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 0) << "a step is pending";
  // Lands 10 ms past 1000 ms after the first taken click: with 600 ms gone, it waits 410 ms.
  room.wait(1000 - (room.now() - first) + 10);
  EXPECT_EQ(counter(), 2);

  // This click stops the dialog, and at() counts its times from here.
  room.clickAt({200, 100});
  const double second = room.now();
  auto at = [&](double ms) { room.wait(ms - (room.now() - second)); };
  EXPECT_EQ(room.messageCount("Dialog_Behaviour", "_customEvent_StopCutsceneDialog"), 1);
  // By 850 ms four monster steps have played but no monster is placed; by 1250 ms one stands at x
  // 241.
  at(850);
  EXPECT_EQ(playTimes(room, sound::MonsterStep, 13).size(), 4u);
  EXPECT_TRUE(room.actorsOfType(scripts::kid_room::MONSTER_TYPE).empty());
  at(1250);
  ASSERT_EQ(room.actorsOfType(scripts::kid_room::MONSTER_TYPE).size(), 1u);
  EXPECT_DOUBLE_EQ(room.actorsOfType(scripts::kid_room::MONSTER_TYPE)[0]->getX(), 241);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_DeathEffect"), 1);
  // Gathers the arguments of every death-effect message; exactly one, "Slash", is expected.
  std::vector<std::string> effect;
  for (const auto& m : room.records.messages)
    if (m.name == "_customBlock_DeathEffect" && m.args)
      for (int32_t i = 0; i < m.args->length(); ++i) effect.push_back(m.args->get(i).toString());
  EXPECT_EQ(effect, std::vector<std::string>{"Slash"}) << "the death effect's style";
  EXPECT_EQ(room.messageCount("Heartbeat", "_customEvent_StopHB"), 1);
  EXPECT_EQ(playTimes(room, sound::DeathEffect, 3).size(), 1u);
  EXPECT_EQ(playTimes(room, sound::DeathBlow, 14).size(), 1u);
  at(2250);
  EXPECT_EQ(playTimes(room, sound::MonsterKillCount, 15).size(), 1u);
  at(4750);
  EXPECT_EQ(playTimes(room, sound::GameOverMusic, 2).size(), 1u);
  EXPECT_EQ(room.text("BackgroundMusic"), "GameOver");
  at(6100);
  EXPECT_EQ(room.switchedTo(), 0);
  // Unlike the hall, the end switches to 116 with 2-second leave and enter and counts no death,
  // and Cutscene stays set.
  at(6250);
  EXPECT_EQ(room.switchedTo(), 116);
  EXPECT_DOUBLE_EQ(room.records.switches.back().leaveSeconds, 2);
  EXPECT_DOUBLE_EQ(room.records.switches.back().enterSeconds, 2);
  EXPECT_EQ(room.messageCount("Inventory_Behaviour", "_customBlock_Increment_Death_Counter"), 0);
  EXPECT_TRUE(room.flag("Cutscene"));
}

TEST_F(KidRoom, APauseDelaysTheEnd) {
  // The same two clicks as above, then a 3000 ms pause taken 1000 ms after the second click.
  room.wait(1300);
  room.clickAt({200, 100});
  room.wait(1100);
  room.clickAt({200, 100});
  const double second = room.now();
  room.wait(1000);
  room.pause();
  room.wait(3000);
  room.unpause();
  // The end should move by the paused 3000 ms: with 4000 ms gone since the second click, it waits
  // 5100 ms to reach 9100, just before the switch, which is seen 200 ms later.
  room.wait(6100 - (room.now() - second) + 3000);
  EXPECT_EQ(room.switchedTo(), 0);
  room.wait(200);
  EXPECT_EQ(room.switchedTo(), 116);
}

}  // namespace
