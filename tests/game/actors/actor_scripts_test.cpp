// The actor-script frame over kit::ACTOR_SCRIPTS: every class is found by its class
// path, the sample scene 9870 (one actor of each type of the table) gives each actor
// its own script with no missing class, the placeholders do what their kind says, and
// a recycled actor that is reused gets a fresh script whose init runs again.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/behavior/ActorScript.h"
#include "engine/models/Actor.h"
#include "game/behaviours/DialogPanel.h"
#include "game/ids/ActorTypes.h"
#include "game/kit/ActorScriptTable.h"
#include "game/screens/Title/SceneEvents_42.h"
#include "platform/display/DisplayObject.h"
#include "runtime/ClassInfo.h"
#include "runtime/Function.h"
#include "runtime/List.h"
#include "support/game/GameHarness.h"

namespace {

using com::quentyl::behavior::ActorScript;
using com::quentyl::behavior::Script;
using game_testing::ActorPtr;
using game_testing::GameHarness;
using scripts::kit::ACTOR_SCRIPTS;
using scripts::kit::actorScriptClass;
using scripts::kit::ActorScriptKind;

constexpr int32_t kScene = 9870;
// Placed left of the screen.
constexpr int32_t kOffScreenAlwaysSimulated = 354, kOffScreenOrdinary = 247;

// Behaviours are registered on an actor under this name, the same text a script's toString gives;
// for example, id 765 gives "ActorEvents_765".
std::string behaviourName(int32_t id) { return "ActorEvents_" + std::to_string(id); }

// Looks the behaviour up by that name and downcasts it, so the result is null when the actor has
// no such behaviour or it is not an ActorScript; callers assert on that before using it.
std::shared_ptr<ActorScript> scriptOf(const ActorPtr& actor, int32_t id) {
  return std::dynamic_pointer_cast<ActorScript>(GameHarness::behaviourOf(actor, behaviourName(id)));
}

// Reads the opacity through the platform display object rather than the actor's own accessor, so a
// test can check that the stored and the drawn opacity agree.
double displayAlpha(const ActorPtr& actor) { return static_cast<platform::DisplayObject&>(*actor).alpha(); }

TEST(ActorScriptTable, EveryIdHasOneRow) {
  std::set<int32_t> ids;
  // insert().second is false for an id already seen, so a repeated row fails with its id, and the
  // count of 188 then shows that no row was lost.
  for (const auto& row : ACTOR_SCRIPTS) EXPECT_TRUE(ids.insert(row.id).second) << row.id;
  EXPECT_EQ(ids.size(), 188u);
}

TEST(ActorScriptClasses, EachIsFoundByItsClassPathAndCreatesAnActorScript) {
  for (const auto& row : ACTOR_SCRIPTS) {
    const rt::ClassInfo* info = rt::registry::find(actorScriptClass(row.id));
    ASSERT_NE(info, nullptr) << row.id;
    EXPECT_TRUE(info->isA(ActorScript::staticClass())) << row.id;
    auto script = std::dynamic_pointer_cast<ActorScript>(info->create());
    ASSERT_NE(script, nullptr) << row.id;
    // A script made from its class info has no actor until one attaches it.
    EXPECT_EQ(script->actor, nullptr) << "created empty: " << row.id;
    EXPECT_EQ(&script->classInfo(), info) << row.id;
    EXPECT_EQ(script->toString(), "ActorEvents_" + std::to_string(row.id));
    EXPECT_TRUE(script->hasMethod("init")) << row.id;
    EXPECT_TRUE(script->hasMethod("forwardMessage")) << row.id;
    // Only placeholder rows must survive init with a null actor; Behaviour rows are left out of
    // this call.
    if (row.kind != ActorScriptKind::Behaviour) {
      EXPECT_NO_THROW(script->init()) << "init without an actor: " << row.id;
    }
  }
}

TEST(ActorScriptScene, EveryActorGetsItsOwnInitialisedScriptAndNoClassIsMissing) {
  GameHarness game(kScene);
  // rfind with position 0 matches only at the start, so this flags any trace line that begins with
  // "Could not init Behavior".
  for (const auto& m : game.traces.messages()) EXPECT_EQ(m.rfind("Could not init Behavior", 0), std::string::npos) << m;
  for (const auto& row : ACTOR_SCRIPTS) {
    // The scene places one; the HUD builder (303) makes more of some HUD types, the
    // monster's body (365) a head (527).
    auto actors = game.actorsOfType(row.id);
    ASSERT_FALSE(actors.empty()) << row.id;
    for (const auto& actor : actors) {
      auto script = scriptOf(actor, row.id);
      ASSERT_NE(script, nullptr) << row.id;
      EXPECT_EQ(script->className(), actorScriptClass(row.id));
      EXPECT_EQ(script->actor, actor) << row.id;
      // The reflective field "actor" must read the same object as the member, so code that reads
      // it by name sees the attached actor.
      EXPECT_EQ(script->getField("actor").as<com::quentyl::models::Actor>(), actor) << row.id;
      EXPECT_TRUE(script->scriptInit) << row.id;
    }
  }
}

// Always simulated, transparent or untouched, each as its kind says, from the first
// drawn frame on.
TEST(ActorScriptScene, EachPlaceholderDoesWhatItsKindSays) {
  GameHarness game(kScene);
  for (const auto& row : ACTOR_SCRIPTS) {
    if (row.kind == ActorScriptKind::Behaviour) continue;
    // Only the first actor of each type is checked here.
    auto actor = game.actorsOfType(row.id).at(0);
    // Both always-simulate kinds must set alwaysSimulate, and every other placeholder kind must
    // leave it false.
    const bool simulates =
        row.kind == ActorScriptKind::AlwaysSimulate || row.kind == ActorScriptKind::AttributesAlwaysSimulate;
    EXPECT_EQ(actor->alwaysSimulate, simulates) << row.id;
    // Transparent rows expect 0 and other placeholders 1, in both the actor's alpha and the
    // display object's alpha.
    const double alpha = row.kind == ActorScriptKind::Transparent ? 0 : 1;
    EXPECT_EQ(actor->alpha(), alpha) << row.id;
    EXPECT_EQ(displayAlpha(actor), alpha) << row.id;
  }
  // Type 765 is transparent, yet it stays alive on "Scene1": it is hidden by opacity, not removed.
  auto hidden = game.actorsOfType(765).at(0);
  EXPECT_TRUE(hidden->isAlive());
  EXPECT_EQ(hidden->getLayerName().toString(), "Scene1");
}

TEST(ActorScriptScene, AnAlwaysSimulatedActorOffTheScreenIsUpdatedInEveryStepAndAnOrdinaryOneIsNot) {
  GameHarness game(kScene);
  auto simulated = game.actorsOfType(kOffScreenAlwaysSimulated).at(0);
  auto ordinary = game.actorsOfType(kOffScreenOrdinary).at(0);
  // Both actors must start well left of the screen, or the counts below would not show off-screen
  // behaviour.
  ASSERT_LT(simulated->getX(), -100);
  ASSERT_LT(ordinary->getX(), -100);
  int updates[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const auto& actor = i == 0 ? simulated : ordinary;
    scriptOf(actor, i == 0 ? kOffScreenAlwaysSimulated : kOffScreenOrdinary)
        ->addWhenUpdatedListener(nullptr, rt::fn([&updates, i] { ++updates[i]; }));
  }
  game.step(20);
  // Twenty steps give 20 updates to the always-simulated actor and none to the ordinary one.
  EXPECT_EQ(updates[0], 20);
  EXPECT_EQ(updates[1], 0);
  // Calling it on an actor that already simulates must not add a second update per step: five more
  // steps give 25, not 30.
  simulated->makeAlwaysSimulate();
  EXPECT_TRUE(simulated->alwaysSimulate);
  game.step(5);
  EXPECT_EQ(updates[0], 25) << "a second makeAlwaysSimulate changes nothing";
}

TEST(ActorScriptScene, AnyMessageToAPlaceholderIsIgnoredQuietly) {
  GameHarness game(kScene);
  auto actor = game.actorsOfType(scripts::actor::SaveUnavailableButton).at(0);
  // Clearing the traces leaves only output caused by the messages below.
  game.traces.clear();
  auto args = std::make_shared<rt::List>();
  args->push(rt::Value(1));
  // Neither an unknown custom event nor an unknown method "init2" may return a value or, after a
  // step, leave any trace line.
  EXPECT_TRUE(actor->shout("_customEvent_Anything", args).isNull());
  EXPECT_TRUE(actor->say(behaviourName(scripts::actor::SaveUnavailableButton), "init2", nullptr).isNull());
  game.step();
  EXPECT_TRUE(game.traces.lines().empty());
}

TEST(ActorScriptScene, TwoActorsOfOneTypeHaveAScriptEachHoldingItsOwnActor) {
  GameHarness game(kScene);
  auto placed = game.actorsOfType(scripts::SceneEvents_42::SKULL_TYPE).at(0);
  // A second skull taken from the pool at (300, 200) on "Scene1"; it must be a different actor
  // with its own script.
  auto made = Script::createRecycledActorOnLayer(Script::getActorType(scripts::SceneEvents_42::SKULL_TYPE), 300, 200, 1,
                                                 "Scene1");
  ASSERT_NE(made, placed);
  auto a = scriptOf(placed, scripts::SceneEvents_42::SKULL_TYPE),
       b = scriptOf(made, scripts::SceneEvents_42::SKULL_TYPE);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->actor, placed);
  EXPECT_EQ(b->actor, made);
  // The made skull simulates as soon as its script's init runs.
  EXPECT_TRUE(made->alwaysSimulate);
}

// Reused from the pool, an actor gets a new script object whose init runs again: the
// transparent one is hidden again after the reuse set it opaque, the always-simulated
// one simulates again after the recycling stopped it.
TEST(ActorScriptScene, AReusedRecycledActorGetsAFreshScriptThatRunsItsInitAgain) {
  GameHarness game(kScene);
  for (int32_t id : {765, scripts::SceneEvents_42::SKULL_TYPE, scripts::actor::Aunt}) {
    auto actor = game.actorsOfType(id).at(0);
    auto before = scriptOf(actor, id);
    // Recycling clears alwaysSimulate, so finding it true again after the reuse shows that the new
    // init ran.
    Script::recycleActor(actor);
    EXPECT_FALSE(actor->alwaysSimulate) << id;
    auto again = Script::createRecycledActorOnLayer(Script::getActorType(id), 200, 120, 1, "Scene2");
    // The actor taken from the pool is the very one just recycled.
    ASSERT_EQ(again, actor) << "taken from the pool: " << id;
    auto after = scriptOf(again, id);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before) << id;
    EXPECT_TRUE(after->scriptInit) << id;
    EXPECT_EQ(after->actor, again) << id;
    // After the reuse, 765 is transparent again and not simulated, while the skull and Aunt are
    // opaque and simulated.
    EXPECT_EQ(again->alpha(), id == 765 ? 0 : 1) << id;
    EXPECT_EQ(again->alwaysSimulate, id != 765) << id;
  }
}

TEST(ActorScriptScene, ARecycledActorThatIsNotReusedStillAnswersThroughItsBehaviours) {
  GameHarness game(kScene);
  auto marker = game.actorsOfType(scripts::DialogPanel::ARROW_TYPE).at(0);
  Script::recycleActor(marker);
  // The field is written by its field name and read back by its editor name on a recycled actor,
  // and 7 reads back, so its behaviours still answer while it sits in the pool.
  marker->setValue(behaviourName(scripts::DialogPanel::ARROW_TYPE), "_CurrentSlot", rt::Value(7));
  EXPECT_EQ(marker->getValue(behaviourName(scripts::DialogPanel::ARROW_TYPE), "CurrentSlot").toFloat(), 7);
}

}  // namespace
