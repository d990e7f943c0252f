// Every room on each of its visits as the player sees it: no label of the room's picture
// (a region's tag, the plaque) and no actor's words lie under an actor in front of them.
// The room is entered in each state its entry tells apart, and every actor that then
// shows is read where the room's script put it, scene actors and created ones alike.
// Then each row of the room's tables that creates an actor at a fixed place creates it,
// and that actor is held alone against the picture's labels (the row may belong to
// another visit than the one it is made in). The sample data generator, which draws the
// labels, holds these views against them (`gen_assets --check-views`,
// tools/gen_assets/SeenViews.h) and names every label covered.
//
// The states: a new game's; each change the room's restore rows look for; and the
// visits its entry chooses in code, listed below. Chases are left out, and so is a
// chaser that its chain moves on from where it is created: it walks over the room on
// its way.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "game/ids/ActorTypes.h"
#include "game/ids/Scenes.h"
#include "game/kit/LiveActors.h"
#include "game/kit/RoomTables.h"
#include "game/rooms/RoomScript.h"
#include "runtime/ClassInfo.h"
#include "runtime/OrderedMap.h"
#include "support/TempDir.h"
#include "support/game/RoomHarness.h"
#include "support/game/RoomScenes.h"

namespace room_labels_test {

using com::quentyl::behavior::Script;
using com::quentyl::models::Actor;
using game_testing::RoomHarness;
namespace kit = scripts::kit;

// Time for the entry to settle: its task, the actors its behaviours place at the start.
constexpr double kSettleMs = 1000;

struct Visit {
  std::string name;
  RoomHarness::Attributes attributes;
};

// The visits a room's entry tells apart in code rather than by restore rows.
const std::map<int32_t, std::vector<Visit>>& visitsChosenInCode() {
  const rt::Value yes(true);
  static const std::map<int32_t, std::vector<Visit>> kVisits = {
      {scripts::kSceneDiningRoom,
       {{"return visit", {{"Vero_Dead", yes}}},
        {"after the escape", {{"Vero_Dead", yes}, {"Escaped_From_vero", yes}, {"Hall1_DoorBrokenFound", yes}}}}},
      {scripts::kSceneHall,
       {{"after the escape", {{"Escaped_From_vero", yes}}},
        {"front door broken",
         {{"Escaped_From_vero", yes}, {"WiresPuzzle_Solved", yes}, {"Hall1_DoorBrokenFound", yes}}},
        {"closet unlocked", {{"ClosetUnlocked", yes}}},
        {"fire laid", {{"Hall_FireplaceState", rt::Value(2)}}},
        {"fire burnt out", {{"Hall_FireplaceState", rt::Value(3)}}},
        {"matches taken", {{"Matches_PickedUp", yes}}},
        {"wallpaper off upstairs", {{"Corridor3_Wallpaper_Removed", yes}}}}},
      {scripts::kSceneFrontDoor, {{"luggage open", {{"Hall2_LuggageOpen", yes}}}}},
      {scripts::kSceneBedroom, {{"journal taken", {{"Journal_PickedUp", yes}}}}},
      {scripts::kSceneTutorialBedroom,
       {{"woken up", {{"JustWokeUp", yes}}}, {"journal taken", {{"Journal_PickedUp", yes}}}}},
      {scripts::kSceneWestCorridor,
       {{"kid's room open", {{"KidRoom_Unlocked", yes}}},
        {"portrait blocked", {{"KidRoom_Unlocked", yes}, {"PictureGhostBlocked", yes}}}}},
      {scripts::kSceneSecondLivingRoom, {{"after the escape", {{"Escaped_From_vero", yes}}}}},
  };
  return kVisits;
}

// A change the restore rows look for: a flag they test set true (whether the row acts
// when it is true or while it is not), a number they compare set to that number.
void addRestoredChange(const kit::Test& test, RoomHarness::Attributes& changes) {
  if (!test.name) return;
  rt::Value value;
  if (test.kind == kit::Test::Kind::True || test.kind == kit::Test::Kind::NotTrue)
    value = rt::Value(true);
  else if (test.kind == kit::Test::Kind::Equals)
    value = rt::Value(test.value);
  else
    return;
  for (const auto& [name, v] : changes)
    if (name == test.name && v.toString() == value.toString()) return;
  changes.emplace_back(test.name, value);
}

std::vector<Visit> visitsOf(int32_t scene, const kit::RoomTables& tables) {
  std::vector<Visit> visits = {{"new game", {}}};
  RoomHarness::Attributes changes;
  for (auto table : tables.restore)
    for (const auto& row : table) {
      addRestoredChange(row.condition.first, changes);
      addRestoredChange(row.condition.second, changes);
    }
  for (const auto& change : changes) visits.push_back({change.first + " = " + change.second.toString(), {change}});
  if (changes.size() > 1) visits.push_back({"every restored change", changes});
  if (auto code = visitsChosenInCode().find(scene); code != visitsChosenInCode().end())
    visits.insert(visits.end(), code->second.begin(), code->second.end());
  return visits;
}

// ---- The rows that create an actor at a fixed place ----

bool samePlace(const kit::Do& a, const kit::Do& b) {
  return a->id == b->id && a->n[0] == b->n[0] && a->n[1] == b->n[1] &&
         std::string(a->text ? a->text : "") == std::string(b->text ? b->text : "") &&
         std::isnan(a->n[2]) == std::isnan(b->n[2]) && (std::isnan(a->n[2]) || a->n[2] == b->n[2]);
}

// Whether a row of the chain moves, scales, turns or re-layers the actor the room keeps
// in that field: the actor is then a figure on its way, not a thing at its place.
bool chainMoves(std::span<const kit::Step> chain, const char* field) {
  if (!field) return false;
  for (const auto& step : chain) {
    const kit::Do& d = step.action;
    if (!d->actor.field || std::string(d->actor.field) != field) continue;
    switch (d->op) {
      case kit::Op::Place:
      case kit::Op::MoveTo:
      case kit::Op::Grow:
      case kit::Op::Spin:
      case kit::Op::ToLayer:
      case kit::Op::Posed:
      case kit::Op::KillPose: return true;
      default: break;
    }
  }
  return false;
}

std::vector<kit::Do> placedCreations(const kit::RoomTables& tables) {
  std::vector<kit::Do> rows;
  auto add = [&](const kit::Do& d) {
    if (d->op != kit::Op::Create) return;
    for (const auto& r : rows)
      if (samePlace(r, d)) return;
    rows.push_back(d);
  };
  for (auto chain : kit::chainsOf(tables))
    for (const auto& step : chain)
      if (step.action->op == kit::Op::Create && !chainMoves(chain, step.action->actor.field)) add(step.action);
  for (auto table : tables.actions)
    for (const auto& d : table) add(d);
  for (auto table : tables.restore)
    for (const auto& r : table) add(r.action);
  for (auto table : tables.hotspots)
    for (const auto& h : table) {
      add(h.action);
      add(h.refusal);
      for (const auto& reply : h.replies) add(reply.action);
    }
  return rows;
}

// ---- Reading what shows ----

std::shared_ptr<scripts::RoomScript> roomScript(const RoomHarness& game, int32_t scene) {
  return game.behaviour<scripts::RoomScript>("SceneEvents_" + std::to_string(scene));
}

std::set<int32_t> liveIds(const RoomHarness& game) {
  std::set<int32_t> ids;
  for (auto& [id, v] : *game.engine().allActors)
    if (auto actor = v.as<Actor>(); actor && kit::isLive(*actor)) ids.insert(id);
  return ids;
}

// One views line per actor that shows (see SeenViews.h; the generator leaves out the
// interface's layers), the room's pointer and click probes aside, which stand where the
// mouse is; with `only`, just those actors.
std::string viewLines(const RoomHarness& game, int32_t scene, const std::string& view,
                      const std::set<int32_t>& only = {}) {
  auto& engine = game.engine();
  auto room = roomScript(game, scene);
  std::ostringstream out;
  out << scene << '\t' << view << '\n';
  for (auto& [id, v] : *engine.allActors) {
    auto actor = v.as<Actor>();
    if (!actor || !kit::isLive(*actor) || (!only.empty() && !only.count(id))) continue;
    if (room && (actor == room->_Cursor || actor == room->_ClickActor)) continue;
    if (!actor->visible() || actor->alpha() <= 0.01 || !actor->drawsImage()) continue;
    auto layer = engine.layers->get(actor->getLayerID()).as<com::quentyl::models::scene::layers::RegularLayer>();
    if (!layer || !layer->visible() || layer->alpha() <= 0.01) continue;
    const double w = actor->getWidth() * std::abs(actor->realScaleX);
    const double h = actor->getHeight() * std::abs(actor->realScaleY);
    const double cx = actor->getX(false) + actor->getWidth() / 2, cy = actor->getY(false) + actor->getHeight() / 2;
    out << scene << '\t' << view << '\t' << id << '\t' << actor->typeID << '\t' << actor->getAnimation() << '\t'
        << cx - w / 2 << '\t' << cy - h / 2 << '\t' << w << '\t' << h << '\t' << layer->layerName << '\t'
        << std::max(0, actor->getZIndex()) << '\n';
  }
  return out.str();
}

std::string describe(const kit::Do& create) {
  std::ostringstream out;
  out << "created by a row: type " << create->id << " at (" << create->n[0] << ", " << create->n[1] << ") on "
      << (create->text ? create->text : "layer " + std::to_string(static_cast<int>(create->n[2])));
  return out.str();
}

// The generator's verdict on the views: its exit status and what it printed.
std::pair<int, std::string> checkViews(const std::string& views) {
  testing_support::TempDir dir;
  testing_support::writeFile(dir.file("views.tsv"), views);
  const std::string command = std::string(PL_GEN_ASSETS) + " --check-views " + dir.file("views.tsv") + " 2>&1";
  std::string printed;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "cannot start " + command};
  std::array<char, 4096> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) printed += buffer.data();
  const int status = pclose(pipe);
  return {status, printed};
}

class RoomLabels : public testing::TestWithParam<int32_t> {};

TEST_P(RoomLabels, NoLabelIsCoveredOnAnyVisit) {
  const int32_t scene = GetParam();
  RoomHarness game(RoomHarness::kQuietScene);
  const auto newGame = *game.engine().gameAttributes;
  auto script = rt::registry::create("scripts.SceneEvents_" + std::to_string(scene));
  auto blank = std::dynamic_pointer_cast<scripts::RoomScript>(script);
  ASSERT_TRUE(blank);
  const kit::RoomTables tables = blank->tables();

  std::string views;
  auto enter = [&](const Visit& visit) {
    game.enter(RoomHarness::kQuietScene);
    game.engine().gameAttributes = std::make_shared<rt::StringMap>(newGame);
    for (const auto& [name, value] : visit.attributes) game.setAttribute(name, value);
    game.enter(scene);
    game.wait(kSettleMs);
  };
  for (const Visit& visit : visitsOf(scene, tables)) {
    SCOPED_TRACE(visit.name);
    enter(visit);
    views += viewLines(game, scene, visit.name);
  }
  enter({"new game", {}});
  auto room = roomScript(game, scene);
  ASSERT_TRUE(room);
  for (const kit::Do& create : placedCreations(tables)) {
    const auto before = liveIds(game);
    kit::perform(*room, create);
    std::set<int32_t> created;
    for (int32_t id : liveIds(game))
      if (!before.count(id)) created.insert(id);
    if (created.empty()) continue;
    views += viewLines(game, scene, describe(create), created);
    for (int32_t id : created) Script::recycleActor(game.engine().getActor(id));
  }

  const auto [status, printed] = checkViews(views);
  EXPECT_EQ(status, 0) << printed;
}

// The check bites: the aunt made to stand on the east corridor's way back covers its
// tag, and the generator names it.
TEST(RoomLabelsCheck, NamesATagUnderAnActorOfTheRoom) {
  const int32_t scene = scripts::kSceneEastCorridor;
  RoomHarness game(scene);
  game.wait(kSettleMs);
  auto room = roomScript(game, scene);
  ASSERT_TRUE(room);
  kit::perform(*room, kit::create(scripts::actor::Aunt, 208, 130, "Scene2"));
  const auto [status, printed] = checkViews(viewLines(game, scene, "the aunt on the way back"));
  EXPECT_NE(status, 0);
  EXPECT_THAT(printed, testing::HasSubstr(
                           "Scene_Corridor3 / the aunt on the way back: tag \"Go back\" under actor type 67 Aunt"));
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomLabels, testing::ValuesIn(game_testing::roomScenes()),
                         [](const testing::TestParamInfo<int32_t>& info) {
                           return "Scene" + std::to_string(info.param);
                         });

}  // namespace room_labels_test
