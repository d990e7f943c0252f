// The kit's rows and helpers that give one spelling to what rooms did by hand: the
// named time bases of a timeline, the shared opening of a chase, the cut-scene start,
// removing an item, the zoom scare, cueing a cut-scene step, typed member conditions and
// listener bodies that get their typed script.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/behavior/TimedTask.h"
#include "engine/models/Actor.h"
#include "game/ids/Sounds.h"
#include "game/kit/Behaviours.h"
#include "game/kit/Chases.h"
#include "game/kit/Conditions.h"
#include "game/kit/CutsceneDriver.h"
#include "game/kit/GameValues.h"
#include "game/kit/RoomActions.h"
#include "game/kit/RoomLines.h"
#include "game/kit/Timeline.h"
#include "game/rooms/RoomScript.h"
#include "support/game/RoomHarness.h"

namespace {

namespace kit = scripts::kit;
using game_testing::RoomHarness;
using kit::after;
using kit::at;
using kit::Step;

constexpr int32_t kParlour = 9838;

bool sameText(const char* a, const char* b) { return a == b || (a && b && std::strcmp(a, b) == 0); }
bool sameNumber(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Two rows alike in every slot.
void expectSameRows(std::span<const Step> got, std::span<const Step> want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    const Step &g = got[i], &w = want[i];
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(g.at, w.at);
    EXPECT_EQ(g.from, w.from);
    EXPECT_EQ(g.guarded, w.guarded);
    EXPECT_EQ(g.action->op, w.action->op);
    EXPECT_TRUE(sameText(g.action->text, w.action->text));
    EXPECT_TRUE(sameText(g.action->text2, w.action->text2));
    EXPECT_EQ(g.action->id, w.action->id);
    EXPECT_EQ(g.action->channel, w.action->channel);
    EXPECT_EQ(g.action->count, w.action->count);
    EXPECT_EQ(g.action->actor.field, w.action->actor.field);
    EXPECT_EQ(g.action->actor.sceneActor, w.action->actor.sceneActor);
    for (size_t n = 0; n < 4; ++n) EXPECT_TRUE(sameNumber(g.action->n[n], w.action->n[n])) << "number " << n;
  }
}

// `at` is from the chain's start, `after` from the row before; from() and guarded() are
// the aggregate's trailing slots. The same table either way, so the same chain.
TEST(TimelineRows, NamedTimeBasesGiveTheRowsOfTheAggregateForm) {
  constexpr Step OLD[] = {
      {0, kit::stopLine()},
      {500, kit::counter(31)},
      {500, kit::alpha(kit::SHADOW, 0)},
      {1500, kit::effect({scripts::sound::PaperTorn, 18}), 500},
      {3500, kit::dropRegion(9), 500},
      {4500, kit::line("Aha!"), kit::PREVIOUS, kit::GUARDED},
      {4800, kit::counter(32)},
  };
  constexpr auto NAMED = kit::timeline(at(0, kit::stopLine()),                //
                                       after(500, kit::counter(31)),          //
                                       after(0, kit::alpha(kit::SHADOW, 0)),  //
                                       at(1500, kit::effect({scripts::sound::PaperTorn, 18})).from(500),
                                       after(2000, kit::dropRegion(9)).from(500),  //
                                       after(1000, kit::line("Aha!")).guarded(),   //
                                       after(300, kit::counter(32)));
  static_assert(NAMED.size() == 7);
  static_assert(NAMED[6].at == 4800, "after() adds to the time of the row before");
  expectSameRows(NAMED, OLD);
  EXPECT_EQ(kit::linksOf(NAMED), kit::linksOf(OLD));
  EXPECT_TRUE(kit::timelineProblems(NAMED).empty());
}

// Moving an `at` row keeps its time; an `after` row keeps its distance to the row
// before (the first row's base is the chain's start).
TEST(TimelineRows, AnAtRowKeepsItsTimeWhereverItStands) {
  constexpr auto CHAIN = kit::timeline(after(300, kit::stopLine()), at(1000, kit::counter(1)),
                                       after(250, kit::counter(2)), at(200, kit::counter(3)).from(0));
  EXPECT_EQ(CHAIN[0].at, 300);
  EXPECT_EQ(CHAIN[1].at, 1000);
  EXPECT_EQ(CHAIN[2].at, 1250);
  EXPECT_EQ(CHAIN[3].at, 200);
  EXPECT_EQ(CHAIN[3].from, 0);
}

// The opening every chase shares, as the chains wrote it row by row.
TEST(ChaseOpening, GivesTheRowsTheChasesWroteByHand) {
  constexpr Step STAIRS[] = {
      {0, kit::fadeOut(1, 1.0)},
      {200, kit::setText("BackgroundMusic", "Chase")},
      {200, kit::zoomScareIn(407, 82)},
      {200, kit::setNumber("HeartbeatCounter", 200)},
      {200, kit::highHeartbeat()},
      {200, kit::play({1198, 12})},
      {1200, kit::zoomScareOut()},
      {2200, kit::setFlag("Cutscene", false)},
      {3700, kit::counter(1), kit::PREVIOUS, kit::GUARDED},
  };
  constexpr auto WITH_OPENING = kit::timeline(at(0, kit::fadeOut(1, 1.0)), kit::chaseOpening({.x = 407, .y = 82}),
                                              at(3700, kit::counter(1)).guarded());
  expectSameRows(WITH_OPENING, STAIRS);

  // Later, with its own zoom and no sting: the sting's row does nothing.
  constexpr auto HALL = kit::chaseOpening({.at = 500, .x = 143, .y = 132, .zoom = 131, .sting = {}});
  EXPECT_EQ(HALL[0].ms, 500);
  EXPECT_EQ(HALL[1].action->n[2], 131);
  EXPECT_EQ(HALL[4].action->op, kit::Op::Nothing);
  EXPECT_EQ(HALL[5].ms, 1500);
  EXPECT_EQ(HALL[6].ms, 2500);
}

// The zoom scare's three spellings are one row: the point, the zoom (150) and 0.2 s.
TEST(RoomRows, TheZoomScareTellsThePointZoomAndTime) {
  RoomHarness room(kParlour);
  kit::perform(*room.room(), kit::zoomScareIn(165, 90, 50, 1));
  kit::perform(*room.room(), kit::zoomScareIn(130, 105));
  std::vector<std::vector<double>> told;
  for (const auto& m : room.records.messages)
    if (m.to == "Inventory_Behaviour" && m.name == "_customBlock_ZoomScare_In") {
      told.emplace_back();
      for (int32_t i = 0; i < m.args->length(); ++i) told.back().push_back(m.args->get(i).toFloat());
    }
  EXPECT_EQ(told, (std::vector<std::vector<double>>{{165, 90, 50, 1}, {130, 105, 150, 0.2}}));
}

// A cut-scene begins with saving off and the cut-scene flag on, and its end undoes both;
// the row and the code form do the same.
TEST(RoomRows, BeginningACutsceneStopsSavingAndTheEndGivesItBack) {
  RoomHarness room(kParlour, {{"Can_Save", true}, {"Cutscene", false}});
  kit::perform(*room.room(), kit::beginCutscene());
  EXPECT_FALSE(room.flag("Can_Save"));
  EXPECT_TRUE(room.flag("Cutscene"));
  kit::perform(*room.room(), kit::endCutscene());
  EXPECT_TRUE(room.flag("Can_Save"));
  EXPECT_FALSE(room.flag("Cutscene"));
  kit::startCutscene();
  EXPECT_FALSE(room.flag("Can_Save"));
  EXPECT_TRUE(room.flag("Cutscene"));
}

// Removing an item asks the inventory to drop it by name, as the rooms did by hand.
TEST(RoomRows, RemovingAnItemNamesItToTheInventory) {
  RoomHarness room(kParlour);
  kit::perform(*room.room(), kit::removeFromInv("Wire"));
  kit::removeItemFromInv("Hair");
  std::vector<std::string> removed;
  for (const auto& m : room.records.messages)
    if (m.to == "Inventory_Behaviour" && m.name == "_customBlock_SCENERemoveItemFromInv") {
      ASSERT_TRUE(m.args && m.args->length() == 1);
      removed.push_back(m.args->get(0).toString());
    }
  EXPECT_EQ(removed, (std::vector<std::string>{"Wire", "Hair"}));
}

// The next step of a timed cut-scene comes after its delay, and not once the room is left.
TEST(RoomRows, ACuedStepSetsTheCounterAfterItsDelay) {
  RoomHarness room(kParlour);
  auto script = room.room();
  kit::cueStep(*script, 16, 500);
  room.wait(480);
  EXPECT_EQ(script->_CutsceneDialog, 0);
  room.wait(40);
  EXPECT_EQ(script->_CutsceneDialog, 16);

  kit::cueStep(*script, 17, 500);
  room.enter(RoomHarness::kQuietScene);
  room.wait(600);
  EXPECT_EQ(script->_CutsceneDialog, 16);
}

// A condition on a typed member reads it as the engine reads the field of its name.
TEST(TypedConditions, ReadTheMemberAsTheFieldOfItsName) {
  using scripts::RoomScript;
  RoomHarness room(kParlour);
  auto script = room.room();
  for (double value : {0.0, 1.0, 2.0, 2.5}) {
    script->_CutsceneDialog = value;
    SCOPED_TRACE(value);
    EXPECT_EQ(kit::holds(*script, kit::fieldEquals<&RoomScript::_CutsceneDialog>(2)),
              kit::holdsNumberEqualTo(script->getField("_CutsceneDialog"), 2));
    EXPECT_EQ(kit::holds(*script, kit::fieldIs<&RoomScript::_CutsceneDialog>()),
              kit::isTrue(script->getField("_CutsceneDialog")));
    EXPECT_EQ(kit::holds(*script, kit::fieldIsNot<&RoomScript::_CutsceneDialog>()),
              !kit::isTrue(script->getField("_CutsceneDialog")));
  }
  script->_CutsceneDialog = 2;
  EXPECT_TRUE(kit::holds(*script, kit::fieldEquals<&RoomScript::_CutsceneDialog>(2)));
  EXPECT_FALSE(kit::holds(*script, kit::fieldEquals<&RoomScript::_CutsceneDialog>(3)));

  // An actor member reads as its field does, with or without an actor.
  for (bool withActor : {false, true}) {
    script->_ChaseActor = withActor ? script->_Cursor : nullptr;
    SCOPED_TRACE(withActor);
    EXPECT_EQ(kit::holds(*script, kit::fieldIs<&RoomScript::_ChaseActor>()),
              kit::isTrue(script->getField("_ChaseActor")));
  }
  // A typed test joins an attribute test: both must hold.
  script->_CutsceneDialog = 1;
  room.setAttribute("Pasta_Eaten", rt::Value(true));
  EXPECT_TRUE(kit::holds(*script, kit::when("Pasta_Eaten", kit::fieldEquals<&RoomScript::_CutsceneDialog>(1))));
  EXPECT_FALSE(kit::holds(*script, kit::unless("Pasta_Eaten", kit::fieldEquals<&RoomScript::_CutsceneDialog>(1))));
  EXPECT_FALSE(kit::holds(*script, kit::when("Pasta_Eaten", kit::fieldEquals<&RoomScript::_CutsceneDialog>(2))));
  script->_ChaseActor = nullptr;
}

// Listener bodies get the script, typed, while it lives; once the room is left they do
// nothing.
TEST(TypedListeners, TheBodyGetsItsScriptWhileItLives) {
  RoomHarness room(kParlour);
  std::weak_ptr<scripts::RoomScript> weak = room.room();
  int ticks = 0, repeats = 0, calls = 0;
  const scripts::RoomScript* seen = nullptr;
  auto& script = *room.room();
  kit::everyWhileEnabled(script, 100, [&](scripts::RoomScript& r, com::quentyl::behavior::TimedTask&) {
    seen = &r;
    ++ticks;
  });
  kit::repeat(script, 100, [&](scripts::RoomScript&, com::quentyl::behavior::TimedTask&) { ++repeats; });
  auto call = kit::bound(script, [&](scripts::RoomScript& r, int32_t n) {
    EXPECT_EQ(&r, weak.lock().get());
    calls += n;
  });
  room.wait(350);
  EXPECT_EQ(seen, weak.lock().get());
  EXPECT_GE(ticks, 3);
  EXPECT_EQ(repeats, ticks);
  call(2);
  EXPECT_EQ(calls, 2);

  // The behaviour disabled holds the gated task only.
  script.getWrapper()->enabled = false;
  const int ticksWhileOff = ticks, repeatsWhileOff = repeats;
  room.wait(300);
  EXPECT_EQ(ticks, ticksWhileOff);
  EXPECT_GT(repeats, repeatsWhileOff);
  script.getWrapper()->enabled = true;

  room.enter(RoomHarness::kQuietScene);
  room.wait(100);
  ASSERT_TRUE(weak.expired()) << "the room's script is released when it is left";
  const int ticksAfter = ticks, repeatsAfter = repeats;
  room.wait(300);
  call(5);
  EXPECT_EQ(ticks, ticksAfter);
  EXPECT_EQ(repeats, repeatsAfter);
  EXPECT_EQ(calls, 2);
}

}  // namespace
