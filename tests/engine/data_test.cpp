#include <gtest/gtest.h>

#include "engine/Data.h"
#include "engine/DeferredImage.h"
#include "engine/models/Font.h"
#include "engine/models/GameModel.h"
#include "engine/models/Sound.h"
#include "engine/models/actor/ActorType.h"
#include "engine/models/actor/Sprite.h"
#include "engine/models/background/ImageBackground.h"
#include "engine/models/scene/Tileset.h"
#include "engine/models/scene/layers/BackgroundLayer.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "runtime/Error.h"
#include "runtime/List.h"
#include "runtime/Trace.h"
#include "support/MemoryAssets.h"
#include "support/SampleGame.h"

using namespace com::quentyl;
using namespace com::quentyl::models;

TEST(Data, LoadsTheWholeSampleGame) {
  testing_support::SampleGame sample;
  auto data = sample.load();
  EXPECT_EQ(Data::get(), data);  // later calls load nothing
  auto model = GameModel::get();
  model->loadScenes();
  // At least the 36 scenes of the game, the actors showcase, the tiled room, the physics
  // room, the six sample rooms of the designed behaviours, the two pause rooms, the two
  // furnished rooms and the two plain rooms of the engine tests, and one fixture scene;
  // the sample rooms grow with the game.
  EXPECT_GE(model->scenes.size(), 52u);
  EXPECT_EQ(model->scenes.at(52)->name, "aaa Code Snippets");
  EXPECT_EQ(model->scenes.at(61)->name, "Intro_Screen1");
  EXPECT_EQ(model->defaultSceneID, 61);

  // The resources the start preloads exist with their ids.
  for (int id : {39, 40, 98, 1145, 1150, 1170, 1171, 1203, 242, 372, 694, 764, 940, 943}) {
    auto font = data->resources->get(id).as<Font>();
    ASSERT_TRUE(font) << id;
    EXPECT_GT(font->getHeight(), 0) << id;
  }
  // The rooms' sprites and those of the menus' and the front end's placeholder actor types.
  EXPECT_GE(data->getResourcesOfType(actor::Sprite::staticClass()).size(), 291u);
  EXPECT_TRUE(data->resources->get(1161).as<actor::Sprite>()->animations.count(1));
  EXPECT_TRUE(data->resources->get(936).as<scene::Tileset>());
  for (int id : {330, 373, 378}) EXPECT_TRUE(data->resources->get(id).as<background::ImageBackground>()) << id;
  EXPECT_GE(data->getAllActorTypes().size(), 244u);
  EXPECT_TRUE(data->resources->get(9101).as<Sound>()->src);
  EXPECT_FALSE(data->behaviors->empty());

  // Every game attribute the game relies on, with a value of its kind.
  auto attrs = model->gameAttributes;
  for (const char* text : {"Next_Scene", "Current_Scene", "Dialog", "Dialog2", "SystemDialog", "Selected_Item"})
    EXPECT_TRUE(attrs->get(text).isString()) << text;
  for (const char* map : {"Inv_Map", "SaveSlot0", "SaveSlot1", "SaveSlot2", "SaveSlot3"})
    EXPECT_TRUE(attrs->get(map).isStringMap()) << map;
  for (const char* number : {"Current_Inv", "CurrentSaveSlot", "GameTimer"})
    EXPECT_TRUE(attrs->get(number).isFloat()) << number;
  EXPECT_EQ(attrs->get("DeathsCount").list()->length(), 15);
  EXPECT_TRUE(attrs->get("OPT_BGMEnabled").boolValue());
  EXPECT_TRUE(attrs->get("OPT_SFXEnabled").boolValue());
}

TEST(Data, AtlasesLoadAndUnloadTheirMembersOnce) {
  testing_support::SampleGame sample;
  auto data = sample.load();
  auto tiles = data->resources->get(9301).as<scene::Tileset>();
  auto label = data->resources->get(9661).as<background::ImageBackground>();
  ASSERT_TRUE(tiles && label);
  EXPECT_FALSE(label->img.isNull());  // atlas 0 is for every scene
  EXPECT_FALSE(tiles->pixels);
  std::vector<std::string> lines;
  rt::setTraceSink([&](const std::string& l) { lines.push_back(l); });
  data->loadAtlas(1);
  auto sheet = tiles->pixels;
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(data->resourceAssets->exists("9301.png"));
  EXPECT_FALSE(data->resources->get(9011).as<actor::Sprite>()->animations.at(1)->imgData.isNull());
  data->loadAtlas(1);
  EXPECT_EQ(tiles->pixels, sheet);  // loaded once
  data->unloadAtlas(1);
  EXPECT_FALSE(tiles->pixels);
  EXPECT_FALSE(data->resourceAssets->exists("9301.png"));
  data->unloadAtlas(1);
  data->loadAtlas(77);
  rt::setTraceSink(nullptr);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NE(lines[0].find(": Load Atlas: 1"), std::string::npos);
  EXPECT_NE(lines[2].find(": Unload Atlas: 1"), std::string::npos);
  EXPECT_NE(lines[4].find(": Load Atlas: 77"), std::string::npos);
}

// An atlas gives its members the images their own loads would: an image read before
// stays the one in use, one filed by path only is read from that path, and every member
// gets the image of its own file. Only the images loading cuts (tilesets, fonts) are
// decoded ahead; a sprite's stays undecoded until it is first drawn or read.
TEST(Data, AnAtlasGivesItsMembersTheImagesTheirOwnLoadsWould) {
  testing_support::SampleGame sample;
  auto data = sample.load();
  auto tiles = data->resources->get(9301).as<scene::Tileset>();
  auto sprite = data->resources->get(9011).as<actor::Sprite>();
  ASSERT_TRUE(tiles && sprite && sprite->animations.count(1));
  auto before = data->getGraphicAsset("9301.png", "assets/graphics/4x/tileset-9301.png").as<platform::BitmapData>();
  ASSERT_TRUE(before);
  data->resourceAssets->set("9011-1.png",
                            rt::Value(std::make_shared<DeferredImage>("assets/graphics/4x/tileset-936.png")));
  data->loadAtlas(1);
  EXPECT_EQ(tiles->pixels, before);
  auto deferred = sprite->animations.at(1)->imgData.as<platform::BitmapData>();
  auto own = platform::Assets::getBitmapData("assets/graphics/4x/tileset-936.png", false);
  ASSERT_TRUE(deferred && own);
  EXPECT_EQ(deferred->pixels(), own->pixels());
  for (int32_t member : GameModel::get()->atlas(1)->members) {
    auto s = data->resources->get(member).as<actor::Sprite>();
    if (!s || member == 9011) continue;
    for (auto& [id, a] : s->animations) {
      auto image = a->imgData.as<platform::BitmapData>();
      auto file = a->graphicFile();
      auto read = platform::Assets::getBitmapData(file.path, false);
      ASSERT_TRUE(image && read) << file.path;
      EXPECT_TRUE(image->decodePending()) << file.path;
      EXPECT_EQ(image->pixels(), read->pixels()) << file.path;
    }
  }
}

TEST(Data, GraphicAssetKeptByTheProjectTablesIsNotFetched) {
  testing_support::MemoryGame g;
  g.loader->preload["12-0.png"] = "already here";
  auto data = g.load();
  EXPECT_EQ(data->getGraphicAsset("12-0.png", "assets/graphics/4x/sprite-12-0.png").str(), "already here");
  EXPECT_TRUE(data->getGraphicAsset("13-0.png", "nowhere.png").isNull());
}

// An image that the project tables filed by path is read on the first request for its
// key, from its own path, and kept for the next requests.
TEST(Data, DeferredImagesAreReadOnTheirFirstRequest) {
  testing_support::SampleGame sample;
  auto data = sample.load();
  data->resourceAssets->set("x.png", rt::Value(std::make_shared<DeferredImage>("assets/graphics/4x/tileset-936.png")));
  auto image = data->getGraphicAsset("x.png", "assets/graphics/4x/no-such-file.png").as<platform::BitmapData>();
  ASSERT_TRUE(image);
  EXPECT_GT(image->width(), 0);
  EXPECT_EQ(data->resourceAssets->get("x.png").as<platform::BitmapData>(), image);
  EXPECT_EQ(data->getGraphicAsset("x.png", "assets/graphics/4x/no-such-file.png").as<platform::BitmapData>(), image);
}

// A background whose atlas is not loaded reads its frames when a layer first shows it.
TEST(Data, ABackgroundLayerReadsImagesThatNoLoadedAtlasHolds) {
  testing_support::SampleGame sample;
  auto data = sample.load();
  auto backdrop = data->resources->get(373).as<background::ImageBackground>();  // atlas 2, not loaded
  ASSERT_TRUE(backdrop);
  EXPECT_TRUE(backdrop->img.isNull());
  scene::layers::BackgroundLayer layer(1, "Back", 0, 1, 1, 1, std::nullopt, 373, false);
  layer.load();
  auto image = backdrop->img.as<platform::BitmapData>();
  ASSERT_TRUE(image);
  EXPECT_GT(image->width(), 1);
  EXPECT_TRUE(layer.bitmap);
}

// One malformed data file per case: Data.get fails with that text error.
TEST(Data, MalformedFilesFailWithTextErrors) {
  struct Case {
    const char* game;
    const char* resources;
    const char* message;
  } cases[] = {
      {"", "<r/>", "Data - Could not load game. Check your logs for a possible cause (likely a bad MP3 file)."},
      {R"(<game name="T" width="1" height="1" awidth="1" aheight="1" scale="1"><atlases/></game>)", "<r/>",
       "game is missing element collisions"},
      {R"(<game name="T" width="1" height="1" awidth="1" aheight="1" scale="1"><collisions/><atlases><a id="1" name="A"/>
          </atlases></game>)",
       "<r/>", "a is missing attribute members"},
      {R"(<game name="T" width="1" height="1" awidth="1" aheight="1" scale="1"><collisions/><atlases><a id="1" name="A" members=""/>
          </atlases></game>)",
       "<r/>", "a is missing attribute start"},
      {testing_support::kMinimalGame, R"(<r><font name="F"/></r>)", "font is missing attribute id"},
  };
  for (auto& c : cases) {
    testing_support::MemoryGame g(c.game, c.resources);
    try {
      g.load();
      GameModel::get();
      ADD_FAILURE() << c.message;
    } catch (const rt::Error& e) {
      EXPECT_TRUE(e.isText());
      EXPECT_EQ(e.value().toString(), c.message);
    }
  }
  // A file that is not XML: the parser's text error names the file.
  testing_support::MemoryGame broken(testing_support::kMinimalGame, "<r><font id=");
  try {
    broken.load();
    ADD_FAILURE();
  } catch (const rt::Error& e) {
    EXPECT_TRUE(e.isText());
    EXPECT_NE(e.value().toString().find("resources.xml"), std::string::npos) << e.value().toString();
  }
}
