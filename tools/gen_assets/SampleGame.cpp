// The sample game, as one table. Each scene and each resource is one entry here, with
// the game's own ids for the scenes, layers, regions, actor types, animations, sounds
// and game attributes its rooms use. Placeholder resources use ids from 9000 up so
// that they never meet the game's own ids.
//
// The description is C++ rather than a text file so that the compiler checks every
// entry and the generator needs no parser of its own; editing an entry rebuilds the
// generator, which regenerates the data.

#include "SampleGame.h"

#include "ActorScripts.h"
#include "AtlasIds.h"
#include "DesignedBehaviours.h"
#include "InventoryBehaviours.h"
#include "PhysicsHall.h"
#include "RoomScenes.h"
#include "Rooms.h"
#include "SampleRooms.h"
#include "StoryScenes.h"
#include "TiledRoom.h"
#include "TransitionRooms.h"
#include "game/ids/Scenes.h"

#include <tuple>
#include <utility>

#include "FrontEnd.h"
#include "GameSounds.h"

namespace gen {

namespace {

constexpr int kFurnishedScene1 = 9861;
constexpr int kFurnishedScene2 = 9842;

// Label backgrounds: one per scene, showing the scene's name.
constexpr int kLabelBase = 9600;

// ---- Scenes: id, name, size and background colour --------------------------------
using enum scripts::SceneId;
using scripts::sceneName;
struct SceneRow {
  int id;
  const char* name;
  uint32_t color;
};
constexpr SceneRow kScenes[] = {
    {kSceneGameOver, sceneName(kSceneGameOver), 0xFF300000},
    {kSceneBookShelf, sceneName(kSceneBookShelf), 0xFF302818},
    {kSceneHall, sceneName(kSceneHall), 0xFF282420},
    {kSceneLivingRoom, sceneName(kSceneLivingRoom), 0xFF282018},
    {kSceneHallKill, sceneName(kSceneHallKill), 0xFF380808},
    {kSceneWestCorridor, sceneName(kSceneWestCorridor), 0xFF202028},
    {kSceneFrontDoor, sceneName(kSceneFrontDoor), 0xFF282420},
    {kSceneEastCorridor, sceneName(kSceneEastCorridor), 0xFF202028},
    {kSceneStairsCorridor, sceneName(kSceneStairsCorridor), 0xFF202028},
    {kSceneBedroom, sceneName(kSceneBedroom), 0xFF201828},
    {kSceneDiningRoom, sceneName(kSceneDiningRoom), 0xFF281C14},
    {kSceneArrival, sceneName(kSceneArrival), 0xFF282420},
    {kSceneKidRoom, sceneName(kSceneKidRoom), 0xFF182028},
    {kSceneSecondLivingRoom, sceneName(kSceneSecondLivingRoom), 0xFF282018},
    {kSceneStudy, sceneName(kSceneStudy), 0xFF1C2424},
    {kSceneTitle, sceneName(kSceneTitle), 0xFF101018},
    {kSceneIntroSlide1, sceneName(kSceneIntroSlide1), 0xFF101010},
    {kSceneIntroSlide2, sceneName(kSceneIntroSlide2), 0xFF101010},
    {kSceneIntroSlide3, sceneName(kSceneIntroSlide3), 0xFF101010},
    {kSceneIntroSlide4, sceneName(kSceneIntroSlide4), 0xFF101010},
    {kSceneUtilityRoom, sceneName(kSceneUtilityRoom), 0xFF141010},
    {kSceneLoading, sceneName(kSceneLoading), 0xFF000000},
    {kSceneLoading2, sceneName(kSceneLoading2), 0xFF000000},
    {kSceneJournal, sceneName(kSceneJournal), 0xFF2C2418},
    {kSceneTutorialBedroom, sceneName(kSceneTutorialBedroom), 0xFF201828},
    {kSceneCodeSnippets, sceneName(kSceneCodeSnippets), 0xFF000000},
    {kSceneLaterDiningRoom, sceneName(kSceneLaterDiningRoom), 0xFF281C14},
    {kSceneSplash, sceneName(kSceneSplash), 0xFF000000},
    {kSceneClosetHiding, sceneName(kSceneClosetHiding), 0xFF141010},
    {kSceneUnderBed, sceneName(kSceneUnderBed), 0xFF0C0C0C},
    {kSceneQuickLoad1, sceneName(kSceneQuickLoad1), 0xFF000000},
    {kSceneQuickLoad2, sceneName(kSceneQuickLoad2), 0xFF000000},
    {kSceneIntroLoading, sceneName(kSceneIntroLoading), 0xFF000000},
    {kSceneIntroLoading2, sceneName(kSceneIntroLoading2), 0xFF000000},
    {kSceneContentWarning, sceneName(kSceneContentWarning), 0xFF000000},
    {kSceneEndOfPreview, sceneName(kSceneEndOfPreview), 0xFF300000},
    // Two furnished rooms that no room of the game leads to, for the engine's tests.
    {kFurnishedScene1, "Furnished_Room1", 0xFF000000},
    {kFurnishedScene2, "Furnished_Room2", 0xFF101018},
};

// ---- Fonts preloaded at start: id, dot size, the small face, colour -----------------
// Sized so that every text the game places fits its place on the stage: the slot rows'
// dates and play times (1170) take the small face, the code lock's digits (694) are
// large.
struct FontRow {
  int id;
  int pixel;
  bool small;
  uint32_t color;
};
constexpr FontRow kFonts[] = {
    {39, 1, false, 0xFFF2E8D2},   {40, 1, false, 0xFFE0D0A0},   {98, 1, false, 0xFFFFFFFF},
    {1145, 1, false, 0xFFF2E8D2}, {1150, 1, false, 0xFFF2E8D2}, {1170, 1, true, 0xFFD8C8A0},
    {1171, 1, false, 0xFFE0D0A0}, {1203, 1, false, 0xFFF2E8D2}, {242, 1, false, 0xFFFFF0C0},
    {372, 1, false, 0xFFE0D0A0},  {694, 2, false, 0xFFF2E8D2},  {764, 1, false, 0xFFC8BCA0},
    {940, 1, false, 0xFFE0D0A0},  {943, 1, false, 0xFFE0D0A0},
};

// ---- Sprite animation sheets preloaded at start: sprite id and its animations ---
struct SpriteRow {
  int id;
  std::vector<int> animations;
};
const std::vector<SpriteRow> kSprites = {
    {43, {0, 1}},     {66, {0}},     {1092, {0}},      {78, {0, 1}},  {1140, {0, 1}},   {1142, {0}},
    {1159, {0}},      {1161, {1}},   {1163, {0}},      {1173, {0}},   {1192, {0}},      {1197, {0}},
    {1202, {0, 1}},   {248, {0}},    {310, {0}},       {332, {0}},    {334, {0}},       {336, {0}},
    {338, {0}},       {340, {0}},    {344, {0}},       {349, {0}},    {355, {0}},       {357, {0, 1}},
    {369, {0}},       {375, {0}},    {377, {0}},       {418, {0}},    {434, {0, 1, 2}}, {436, {0, 1, 2}},
    {770, {0, 1, 2}}, {772, {0, 1}}, {774, {0, 1, 2}}, {776, {0, 1}}, {778, {0, 1}},    {780, {0, 1}},
    {782, {0, 1}},    {784, {0}},    {786, {0}},       {841, {0}},    {938, {0, 1}},    {945, {0}},
    {947, {0}},       {949, {0}},    {951, {0}},       {961, {0}},    {965, {0}},
};

uint32_t paletteColor(int i) {
  static constexpr uint32_t kPalette[] = {0xFFB04040, 0xFF40A060, 0xFF4060B0, 0xFFB09040,
                                          0xFF9050A0, 0xFF40A0A0, 0xFFA06040, 0xFF708090};
  return kPalette[static_cast<size_t>(i) % (sizeof kPalette / sizeof kPalette[0])];
}

AnimationDesc animation(int id, int frames, int frameSize) {
  AnimationDesc a;
  a.id = id;
  a.name = "Animation " + std::to_string(id);
  a.frameWidth = a.frameHeight = frameSize;
  a.frames = frames;
  a.across = frames;
  a.durations.assign(static_cast<size_t>(frames), 100);
  a.shapes.push_back({"poly", 0, -1000, false,
                      "4,0,0," + std::to_string(frameSize) + ",0," + std::to_string(frameSize) + "," +
                          std::to_string(frameSize) + ",0," + std::to_string(frameSize)});
  return a;
}

void addScenes(GameDescription& g) {
  for (const auto& row : kScenes) {
    SceneDesc s;
    s.id = row.id;
    s.name = row.name;
    s.color = row.color;
    s.layers.push_back({1, "Label", 0, true, kLabelBase + row.id});
    s.layers.push_back({0, "Layer 0", 1});
    g.scenes.push_back(s);

    BackgroundDesc label;
    label.id = kLabelBase + row.id;
    label.name = std::string("Label_") + row.name;
    label.atlas = kCommonAtlas;
    label.label = row.name;
    label.width = static_cast<int>(label.label.size()) * 6 + 8;
    label.height = 15;
    label.color = 0xC0000000;
    label.durations = {0};
    g.backgrounds.push_back(label);
  }
}

SceneDesc* scene(GameDescription& g, int id) {
  for (auto& s : g.scenes)
    if (s.id == id) return &s;
  return nullptr;
}

// The furnished rooms carry a tile layer, a background layer, placed actors with two
// animations each and a region, so that scenes have something to show.
void furnish(SceneDesc& s, int firstAid) {
  // Order 0 is the frontmost layer: the backdrop lies behind the floor, the label and
  // the actors' layer in front.
  s.layers = {
      {2, "Backdrop", 3, true, 330, 0.5, 0.5},
      {0,
       "Floor",
       2,
       false,
       0,
       1,
       1,
       100,
       {{0, -1, 0, 75},
        {0, kRoomTileset, 0, 15},
        {0, kRoomTileset, 1, 15},
        {0, kRoomTileset, 2, 10},
        {0, kRoomTileset, 3, 5}}},
      {1, "Label", 1, true, kLabelBase + s.id},
      {3, "Front", 0},
  };
  s.actors = {
      {firstAid, 9001, 120, 180, 3},
      {firstAid + 1, 9002, 300, 180, 3},
      {firstAid + 2, 9001, 400, 200, 3, 0, 1.5, 1.5},
  };
  s.regions = {{0, "Doorway", "box", 200, 120, 64, 96}};
  s.atlases = {kIntroAtlas};
}

void addResources(GameDescription& g) {
  for (const auto& f : kFonts)
    g.fonts.push_back({f.id, "Font" + std::to_string(f.id), kCommonAtlas, f.pixel, f.color, f.small});

  for (size_t i = 0; i < kSprites.size(); ++i) {
    SpriteDesc s;
    s.id = kSprites[i].id;
    s.name = "Sheet" + std::to_string(s.id);
    s.atlas = kRoomsAtlas;
    s.color = paletteColor(static_cast<int>(i));
    s.defaultAnimation = kSprites[i].animations.front();
    for (int a : kSprites[i].animations) s.animations.push_back(animation(a, a + 2, 24));
    g.sprites.push_back(s);
  }
  // The two placed actor types of the furnished scenes: two animations each.
  auto lantern = SpriteDesc{9011, "Lantern", kIntroAtlas, 0, 0xFFE0B040, {animation(0, 2, 32), animation(1, 4, 32)}};
  lantern.animations[0].name = "Lit";
  lantern.animations[1].name = "Flicker";
  lantern.animations[1].shapes.push_back({"circle", 1, -1000, true, "8,8,8"});
  auto door = SpriteDesc{9012, "Door", kIntroAtlas, 0, 0xFF806040, {animation(0, 1, 48), animation(1, 3, 48)}};
  door.animations[0].name = "Closed";
  door.animations[1].name = "Opening";
  door.animations[1].loop = false;
  g.sprites.push_back(lantern);
  g.sprites.push_back(door);

  g.backgrounds.push_back(
      {330, "Backdrop330", kIntroAtlas, 480, 270, 1, {0}, 0, 0, 0.5, 0.5, false, 0xFF283040, "Backdrop"});
  g.backgrounds.push_back(
      {373, "Backdrop373", kRoomsAtlas, 480, 270, 1, {0}, 0, 0, 1, 1, false, 0xFF402830, "Backdrop 373"});
  g.backgrounds.push_back({378, "Backdrop378", kRoomsAtlas, 240, 135, 1, {0}, 0.5, 0, 1, 1, true, 0xFF304028, "Mist"});

  g.sounds = {
      {9101, "Click", kCommonAtlas, false, false, 0, 1, 0.08, 880},
      {9102, "Creak", kCommonAtlas, false, false, 0, 0.8, 0.3, 180},
      {9103, "Drone", kCommonAtlas, true, true, 0, 0.6, 1.5, 110},
  };

  ActorTypeDesc lanternType;
  lanternType.id = 9001;
  lanternType.name = "Lantern";
  lanternType.atlas = kIntroAtlas;
  lanternType.sprite = 9011;
  lanternType.gid = 4;
  lanternType.snippets = {{9201,
                           true,
                           {{"0", "3"},
                            {"1", "Lantern light"},
                            {"2", "true"},
                            {"3", "", 1, {{"number", "0", "1.5"}, {"text", "1", "warm"}}},
                            {"4", "", 2, {{"text", "colour", "amber"}, {"bool", "lit", "true"}}}}}};
  ActorTypeDesc doorType;
  doorType.id = 9002;
  doorType.name = "Door";
  doorType.atlas = kIntroAtlas;
  doorType.sprite = 9012;
  doorType.gid = 5;
  doorType.eventSnippetId = "9202";
  g.actorTypes = {lanternType, doorType};
}

void addBehaviors(GameDescription& g) {
  g.behaviors.push_back({9201,
                         "Placeholder_Behaviour",
                         "scripts.Placeholder_Behaviour",
                         "actor",
                         false,
                         {{"number", 0, "_Brightness", "Brightness", false, "1"},
                          {"text", 1, "_Caption", "Caption", false, "none"},
                          {"boolean", 2, "_Active", "Active", false, "false"},
                          {"list", 3, "_Values", "Values", false, ""},
                          {"map", 4, "_Settings", "Settings", true, ""}}});
  g.behaviors.push_back({9202,
                         "ActorEvents_9202",
                         "scripts.ActorEvents_9202",
                         "actor",
                         true,
                         {{"actortype", 0, "_Target", "Target", false, "9001"}}});
  g.behaviors.push_back(
      {9203,
       "Placeholder_SceneBehaviour",
       "scripts.Placeholder_SceneBehaviour",
       "scene",
       false,
       {{"number", 0, "_Delay", "Delay", false, "500"}, {"sound", 1, "_Sound", "Sound", false, "9101"}}});
}

void addGameModel(GameDescription& g) {
  g.name = "Pale Lantern PREVIEW";
  g.defaultScene = kSceneSplash;
  g.groups = {{4, "Items"}, {5, "Doors"}, {6, "InventoryItems"}};
  g.collisionPairs = {{0, 1}, {3, 1}, {4, 0}, {5, 0}, {6, 0}};
  g.shapes = {{1, "0,0#10,0#10,10#0,10"}, {2, "0,0#10,0#10,5#0,5"}};
  g.atlases = {
      {kCommonAtlas, "Common", true, {}}, {kIntroAtlas, "Intro", false, {}}, {kRoomsAtlas, "Rooms", false, {}}};
  g.autotileFormats = {
      {1, "Walls", 4, 4, {{"0,0 1,0 0,1 1,1", "0"}, {"2,0 3,0 2,1 3,1", "1-15"}, {"0,2 1,2 0,3 1,3", "16,32-47"}}}};
  g.attributes = {
      {"text", "Next_Scene", sceneName(kSceneArrival)},
      // No scene: a fresh store holds no game to continue.
      {"text", "Current_Scene", "null"},
      {"text", "Dialog", "none"},
      {"text", "Dialog2", "none"},
      {"text", "SystemDialog", "none"},
      {"text", "Selected_Item", "none"},
      {"map", "Inv_Map", "", {}},
      {"number", "Current_Inv", "1"},
      {"number", "CurrentSaveSlot", "0"},
      {"map", "SaveSlot0", "", {}},
      {"map", "SaveSlot1", "", {}},
      {"map", "SaveSlot2", "", {}},
      {"map", "SaveSlot3", "", {}},
      {"list",
       "DeathsCount",
       "",
       {{"0", "0"},
        {"1", "0"},
        {"2", "0"},
        {"3", "0"},
        {"4", "0"},
        {"5", "0"},
        {"6", "0"},
        {"7", "0"},
        {"8", "0"},
        {"9", "0"},
        {"10", "0"},
        {"11", "0"},
        {"12", "0"},
        {"13", "0"},
        {"14", "0"}}},
      {"number", "GameTimer", "0"},
      {"bool", "OPT_BGMEnabled", "true"},
      {"bool", "OPT_SFXEnabled", "true"},
  };
}

// A showcase of actors that no room of the game uses: many placed actors of several
// types on three actor layers, animations that loop, one that plays once and stops, a
// synchronised one that every moth shows in step, turned and scaled placements, and
// badges that the scene's script anchors to the HUD. The end-to-end check of actors
// starts the game in it.
constexpr int kActorsScene = 9800;

void addActorShowcase(GameDescription& g) {
  auto moth = SpriteDesc{9013, "Moth", kIntroAtlas, 0, 0xFFD8D0B0, {animation(0, 4, 24)}};
  moth.animations[0].name = "Flutter";
  moth.animations[0].sync = true;
  // Frames of half a second: shots taken 0.5 to 1.5 s apart always catch other frames.
  moth.animations[0].durations = {500, 500, 500, 500};
  auto clock = SpriteDesc{9014, "Clock", kIntroAtlas, 0, 0xFF6080C0, {animation(0, 5, 24)}};
  clock.animations[0].name = "Chime";
  clock.animations[0].loop = false;
  clock.animations[0].durations = {150, 150, 150, 150, 150};
  auto badge = SpriteDesc{9015, "Badge", kIntroAtlas, 0, 0xFFC04060, {animation(0, 2, 16)}};
  badge.animations[0].name = "Glow";
  badge.animations[0].durations = {250, 250};
  g.sprites.push_back(moth);
  g.sprites.push_back(clock);
  g.sprites.push_back(badge);
  for (auto [id, name, sprite] : {std::tuple{9003, "Moth", 9013}, {9004, "Clock", 9014}, {9005, "Badge", 9015}}) {
    ActorTypeDesc t;
    t.id = id;
    t.name = name;
    t.atlas = kIntroAtlas;
    t.sprite = sprite;
    g.actorTypes.push_back(t);
  }
  g.behaviors.push_back({9220, "SceneEvents_9800", "scripts.SceneEvents_9800", "scene", true, {}});

  SceneDesc s;
  s.id = kActorsScene;
  s.name = "Actors_Showcase";
  s.color = 0xFF181820;
  s.eventSnippetId = "9220";
  // Order 0 is the frontmost layer.
  s.layers = {{2, "Backdrop", 3, true, 330, 0.5, 0.5}, {0, "Back", 2}, {1, "Middle", 1}, {3, "Front", 0}};
  s.atlases = {kIntroAtlas};
  int aid = 1;
  for (int i = 0; i < 14; ++i) s.actors.push_back({aid++, 9001, 8 + i * 33, 12, 0});  // lanterns, looping
  for (int i = 0; i < 18; ++i) s.actors.push_back({aid++, 9003, 6 + i * 26, 62, 1});  // moths, in step
  for (int i = 0; i < 17; ++i) s.actors.push_back({aid++, 9003, 19 + i * 26, 92, 3});
  for (int i = 0; i < 9; ++i) s.actors.push_back({aid++, 9004, 10 + i * 52, 132, 1});  // clocks, play once
  for (int i = 0; i < 8; ++i) s.actors.push_back({aid++, 9002, 12 + i * 58, 170, 0});  // doors, still
  for (int i = 0; i < 6; ++i)  // turned and scaled lanterns in front
    s.actors.push_back({aid++, 9001, 30 + i * 76, 228, 3, i * 30, i % 2 ? -1.0 : 1.5, 1.0});
  for (auto [x, y] : {std::pair{4, 4}, {460, 4}, {4, 250}, {460, 250}}) s.actors.push_back({aid++, 9005, x, y, 3});
  g.scenes.push_back(s);
}

// A scene used only by the engine's tests: two scene behaviours whose classes the
// tests define, with values of every kind the behaviours convert, a hidden value, a
// value for a field the class lacks, and a behaviour id that no definition has.
constexpr int kFixtureScene = 9900;

void addFixtures(GameDescription& g) {
  g.behaviors.push_back({9210,
                         "Fixture_SceneBehaviour",
                         "tests.FixtureSceneBehaviour",
                         "scene",
                         false,
                         {{"color", 0, "Tint", "Tint", false, ""},
                          {"number", 1, "Speed", "Speed", false, "0"},
                          {"text", 2, "Caption", "Caption", false, ""},
                          {"list", 3, "Items", "Items", false, ""},
                          {"map", 4, "Settings", "Settings", false, ""},
                          {"int", 5, "Count", "Count", false, "0"},
                          {"text", 6, "Secret", "Secret", true, ""},
                          {"text", 7, "Missing", "Missing", false, ""}}});
  g.behaviors.push_back({9211, "Fixture_SecondBehaviour", "tests.FixtureSecondBehaviour", "scene", false, {}});

  SceneDesc s;
  s.id = kFixtureScene;
  s.name = "Fixture_Behaviours";
  s.layers = {{0, "Layer 0", 0}};
  s.snippets = {{9210,
                 true,
                 {{"0", "255,0,0,255"},
                  {"1", "2.5"},
                  {"2", "hello"},
                  {"3", "", 1, {{"number", "0", "1"}, {"text", "1", "two"}}},
                  {"4", "", 2, {{"number", "a", "3"}, {"text", "b", "x"}}},
                  {"5", "0x1F"},
                  {"6", "secret"},
                  {"7", "lost"}}},
                {9211, true, {}},
                {9299, true, {}}};
  g.scenes.push_back(s);
}

}  // namespace

GameDescription sampleGame() {
  GameDescription g;
  addGameModel(g);
  addScenes(g);
  addResources(g);
  addTileResources(g);
  addBehaviors(g);
  addGameSounds(g, kCommonAtlas);
  furnish(*scene(g, kFurnishedScene1), 0);
  furnish(*scene(g, kFurnishedScene2), 10);
  addActorShowcase(g);
  addTiledRoom(g);
  addPhysicsHall(g);
  addDesignedBehaviours(g);
  addInventoryBehaviours(g);
  addItemActorScripts(g);
  addSampleRoom(g);
  addLightsRoom(g);
  addDialogVariantRooms(g);
  addInventoryRoom(g);
  addEncountersRoom(g);
  addPauseMenus(g);
  addTransitionRooms(g);
  addLoadingScenes(g);
  addPuzzleLoadingScenes(g);
  addIntroSlides(g);
  addJournalScene(g);
  addGameOverScene(g);
  addPreviewEndScene(g);
  addWarningScene(g);
  // The rooms, after every other part, which may declare the room types first.
  addRoomFrame(g);
  addSampleParlour(g);
  addPantry(g);
  addLivingRoom(g);
  addBookShelf(g);
  addKillScene(g);
  addKidRoom(g);
  addClosetHidingPlace(g);
  addBedHidingPlace(g);
  addLaterDiningRoom(g);
  addUtilityRoom(g);
  addArrivalHall(g);
  addDiningRoom(g);
  addTutorialBedroom(g);
  addHall(g);
  addFrontDoorSide(g);
  addStudy(g);
  addSecondLivingRoom(g);
  addBedroom(g);
  addStairsCorridor(g);
  addEastCorridor(g);
  addWestCorridor(g);
  addFixtures(g);
  // Last, so that the front end adds only the actor types and attributes no one else has.
  addBootSplash(g);
  addTitleScreen(g);
  addActorScripts(g);
  addCreatureScenes(g);
  return g;
}

}  // namespace gen
