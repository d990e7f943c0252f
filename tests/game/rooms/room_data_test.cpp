// Every room the game holds (every scene of the game's list with a scene script) against
// the game data, one row per room:
// - every region, scene actor, actor type, sound, layer and scene that the room's tables
//   and handlers name (RoomScript::tables) exists, and every hotspot, hover and lens row
//   answers on a region or scene actor the room has;
// - the room carries the random encounters exactly when its script answers a chase
//   ("_customEvent_StartChase" or "_customEvent_ChaseDeath"), the two hiding screens
//   aside: only the encounters start a chase, and only they end one that followed the
//   player in;
// - a room that shows the inventory bar (and so its pause button) carries the pause
//   behaviour, with the layers and the tile grid its pause and save menus use;
// - every timed chain of the room is a sound table;
// - entered as a new game finds it, every region and scene actor that the room asks the
//   engine for by id and does not find is one the scene's data holds (one the room
//   removed or recycled), and every behaviour it tells something is one the scene
//   carries: so an id in handler code is checked whether or not the room lists it in
//   its tables.
// A missing id is named in the failure.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Data.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/BehaviorInstance.h"
#include "engine/behavior/Script.h"
#include "engine/models/GameModel.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/ActorInstance.h"
#include "engine/models/scene/layers/RegularLayer.h"
#include "game/kit/RoomTables.h"
#include "game/kit/SceneLookup.h"
#include "game/kit/Timeline.h"
#include "game/rooms/RoomScript.h"
#include "runtime/ClassInfo.h"
#include "support/game/GameHarness.h"

namespace room_data_test {

using com::quentyl::behavior::Script;
using com::quentyl::models::GameModel;
using com::quentyl::models::ScenePtr;
using game_testing::GameHarness;

// Every scene of the game's list that has a scene script (the sample showcases, from
// 9800 up, are not the game's).
constexpr int32_t kRooms[] = {15, 20, 21, 22, 23, 24, 25, 26, 27, 28,  29,  31,  32,  35,  36,  42,  43, 44,
                              45, 46, 47, 48, 49, 50, 51, 55, 61, 103, 106, 107, 108, 111, 112, 114, 116};
constexpr int32_t kFirstSample = 9800;
// The hiding screens: the search tables alone decide a death there.
constexpr int32_t kHidingScreens[] = {103, 106};
// Exits to rooms beyond the preview: the loading road brings the player back.
const std::set<std::string> kScenesBeyondThePreview = {"Scene_Kitchen", "Scene_Basement1", "Scene_Puzzle_Clock"};

constexpr int32_t kEncounters = 541, kPauseMenu = 77, kHudBuilder = 303;
// The save menu's frame (rows 2 to 12, columns 4 to 27) and the rows and columns its
// closing clears (0 to 16, 0 to 31) on "PauseLayer".
constexpr int32_t kFrameRows = 13, kFrameColumns = 28;

// The scene's tables read from its files while it lives (the running scene's stay).
class SceneRead {
 public:
  explicit SceneRead(ScenePtr scene) : scene_(std::move(scene)), loadedHere_(!scene_->layers) {
    if (loadedHere_) scene_->load();
  }
  ~SceneRead() {
    if (loadedHere_) scene_->unload();
  }
  SceneRead(const SceneRead&) = delete;
  SceneRead& operator=(const SceneRead&) = delete;

 private:
  ScenePtr scene_;
  bool loadedHere_;
};

std::string sceneScriptOf(const ScenePtr& scene) {
  auto data = com::quentyl::Data::get();
  auto definition =
      data->behaviors ? data->behaviors->get(scene->eventID).as<com::quentyl::behavior::Behavior>() : nullptr;
  return definition ? definition->classname : "";
}

bool carries(const ScenePtr& scene, int32_t behaviour) {
  if (!scene->behaviorValues) return false;
  auto instance = scene->behaviorValues->get(std::to_string(behaviour)).as<com::quentyl::behavior::BehaviorInstance>();
  return instance && instance->enabled;
}

bool hasLayer(const ScenePtr& scene, const std::string& name) {
  for (auto& [id, value] : *scene->layers)
    if (auto layer = value.as<com::quentyl::models::scene::layers::RegularLayer>(); layer && layer->layerName == name)
      return true;
  return false;
}

bool placesType(const ScenePtr& scene, int32_t type) {
  for (auto& [id, value] : *scene->actors)
    if (auto placed = value.as<com::quentyl::models::scene::ActorInstance>(); placed && placed->actorID == type)
      return true;
  return false;
}

// The game data, and each room's scene read from it.
class RoomData : public testing::TestWithParam<int32_t> {
 protected:
  static void SetUpTestSuite() { game_ = new GameHarness(GameHarness::kQuietScene); }
  static void TearDownTestSuite() {
    delete game_;
    game_ = nullptr;
  }

  void SetUp() override {
    auto model = GameModel::get();
    auto it = model->scenes.find(GetParam());
    ASSERT_NE(it, model->scenes.end()) << "the game has no scene " << GetParam();
    scene = it->second;
    read.emplace(scene);
    script = sceneScriptOf(scene);
    cls = rt::registry::find(script);
    ASSERT_TRUE(cls) << "no class " << script;
  }

  bool isRoom() const { return static_cast<bool>(std::dynamic_pointer_cast<scripts::RoomScript>(cls->create())); }
  // The room's tables (none for a scene script that is no room).
  scripts::kit::RoomTables tables() const {
    auto room = std::dynamic_pointer_cast<scripts::RoomScript>(cls->create());
    return room ? room->tables() : scripts::kit::RoomTables{};
  }

  static inline GameHarness* game_ = nullptr;
  ScenePtr scene;
  std::optional<SceneRead> read;
  std::string script;
  const rt::ClassInfo* cls = nullptr;
};

TEST(RoomDataList, HoldsEveryRoomOfTheGame) {
  GameHarness game(GameHarness::kQuietScene);
  std::vector<int32_t> rooms;
  for (auto& [id, scene] : GameModel::get()->scenes) {
    if (id >= kFirstSample) continue;
    SceneRead read(scene);
    if (sceneScriptOf(scene).starts_with("scripts.SceneEvents_")) rooms.push_back(id);
  }
  EXPECT_EQ(rooms, std::vector<int32_t>(std::begin(kRooms), std::end(kRooms)));
}

TEST_P(RoomData, EveryNameItsTablesAndHandlersUseIsInTheData) {
  const auto names = scripts::kit::namesOf(tables());
  if (isRoom()) {
    EXPECT_FALSE(names.regions.empty() && names.sounds.empty()) << script << " gives no tables";
  }
  for (int32_t id : names.regions) EXPECT_TRUE(scene->regions && scene->regions->exists(id)) << "region " << id;
  for (int32_t id : names.actors) EXPECT_TRUE(scene->actors && scene->actors->exists(id)) << "scene actor " << id;
  for (int32_t id : names.types) EXPECT_TRUE(Script::getActorType(id)) << "actor type " << id;
  for (int32_t id : names.sounds) EXPECT_TRUE(Script::getSound(id)) << "sound " << id;
  for (const auto& name : names.layers) EXPECT_TRUE(hasLayer(scene, name)) << "layer " << name;
  for (int32_t id : names.sceneIds) EXPECT_TRUE(scripts::kit::sceneExists(id)) << "scene " << id;
  for (const auto& name : names.scenes)
    EXPECT_TRUE(scripts::kit::sceneIdNamed(name) || kScenesBeyondThePreview.contains(name)) << "scene " << name;
}

TEST_P(RoomData, EveryHotspotAnswersOnWhatTheRoomHas) {
  const auto names = scripts::kit::namesOf(tables());
  for (int32_t id : names.hotspotRegions)
    EXPECT_TRUE(scene->regions && scene->regions->exists(id)) << "hotspot region " << id;
  for (int32_t id : names.hotspotActors)
    EXPECT_TRUE(scene->actors && scene->actors->exists(id)) << "hotspot actor " << id;
}

TEST_P(RoomData, CarriesTheEncountersExactlyWhenItAnswersAChase) {
  const bool answers = cls->method("_customEvent_StartChase") || cls->method("_customEvent_ChaseDeath");
  const bool hiding = std::ranges::find(kHidingScreens, GetParam()) != std::end(kHidingScreens);
  EXPECT_EQ(carries(scene, kEncounters), answers && !hiding)
      << script << (answers ? " answers a chase" : " answers no chase");
}

TEST_P(RoomData, WithTheInventoryBarCarriesThePauseMenu) {
  if (!placesType(scene, kHudBuilder)) {
    EXPECT_FALSE(carries(scene, kPauseMenu)) << "a pause menu with no pause button";
    return;
  }
  EXPECT_TRUE(carries(scene, kPauseMenu)) << "the pause button opens no pause menu";
  EXPECT_TRUE(hasLayer(scene, "HUD3")) << "the pause panel's layer";
  EXPECT_TRUE(hasLayer(scene, "PauseLayer")) << "the menu buttons' layer";
  EXPECT_LE(kFrameColumns * scene->tileWidth, scene->sceneWidth) << "the save menu's frame is wider than the room";
  EXPECT_LE(kFrameRows * scene->tileHeight, scene->sceneHeight) << "the save menu's frame is taller than the room";
}

TEST_P(RoomData, EveryTimedChainIsASoundTable) {
  int chain = 0;
  for (auto steps : scripts::kit::chainsOf(tables())) {
    for (const auto& problem : scripts::kit::timelineProblems(steps))
      ADD_FAILURE() << "chain " << chain << ": " << problem;
    ++chain;
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomData, testing::ValuesIn(kRooms), testing::PrintToStringParamName());

// The names of the behaviours the scene carries.
std::set<std::string> behaviourNames(const ScenePtr& scene) {
  std::set<std::string> names;
  auto data = com::quentyl::Data::get();
  if (!scene->behaviorValues || !data->behaviors) return names;
  for (auto& [key, value] : *scene->behaviorValues)
    if (auto instance = value.as<com::quentyl::behavior::BehaviorInstance>(); instance && instance->enabled)
      if (auto definition = data->behaviors->get(instance->behaviorID).as<com::quentyl::behavior::Behavior>())
        names.insert(definition->name);
  return names;
}

// Each room entered on its own game harness, as a new game finds it, and watched through
// its entry: its listeners registered, its entry task (at 100 ms) and its first frames
// run. The loading screens leave at once, so the room is switched to and then watched,
// wherever it leads.
class RoomDataOnEntry : public testing::TestWithParam<int32_t> {
 protected:
  static constexpr double kEntryMs = 500;
};

TEST_P(RoomDataOnEntry, EveryRegionActorAndBehaviourItUsesIsInTheData) {
  const int32_t room = GetParam();
  GameHarness game(GameHarness::kQuietScene);
  game.records.clear();
  game.engine().Engine::switchScene(room);
  game.wait(kEntryMs);
  ASSERT_TRUE(game.traces.contains("Switching to scene " + std::to_string(room))) << "scene " << room << " not entered";
  auto scene = GameModel::get()->scenes.at(room);
  SceneRead read(scene);
  for (const auto& miss : game.records.missedLookups) {
    if (miss.scene != room) continue;
    if (miss.region)
      EXPECT_TRUE(scene->regions && scene->regions->exists(miss.id))
          << "region " << miss.id << " is asked for on entry, and the scene has none";
    else
      EXPECT_TRUE(scene->actors && scene->actors->exists(miss.id))
          << "scene actor " << miss.id << " is asked for on entry, and the scene has none";
  }
  std::set<std::pair<std::string, std::string>> told;
  for (const auto& message : game.records.messages)
    if (message.scene == room && !message.to.empty()) told.emplace(message.to, message.name);
  const auto carried = behaviourNames(scene);
  for (const auto& [behaviour, name] : told)
    EXPECT_TRUE(carried.contains(behaviour))
        << "behaviour " << behaviour << " is told " << name << " on entry, and the scene has none";
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomDataOnEntry, testing::ValuesIn(kRooms), testing::PrintToStringParamName());

}  // namespace room_data_test
