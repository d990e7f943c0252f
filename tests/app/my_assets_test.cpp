/*
 * Tests of the project tables class MyAssets and of MyScripts, reached both directly and through
 * the runtime class registry by name. They check the values and kinds of the table statics, the
 * control map present after creating the class by name, the scene list, and the preload list read
 * through the asset library from the sample data, including an image set whose folder does not
 * exist. Tests that build or write the tables hold a ProjectTablesGuard so the statics they touch
 * are put back.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "app/MyAssets.h"
#include "app/MyScripts.h"
#include "engine/DeferredImage.h"
#include "engine/Input.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassInfo.h"
#include "runtime/List.h"
#include "support/SampleGame.h"
#include "support/TraceCapture.h"

namespace {

using scripts::MyAssets;

// Reads a static through the registry rather than the C++ member, so its registration is checked
// too; a missing class or static yields a text marker, which then fails the comparison with the
// name in the message.
rt::Value tableStatic(const char* name) {
  const rt::ClassInfo* info = rt::registry::find("scripts.MyAssets");
  if (!info) return rt::Value("no class");
  const rt::StaticInfo* s = info->staticField(name);
  return s ? s->get() : rt::Value("no static");
}

TEST(MyAssets, TheThirtyTwoStaticsReadByNameWithTheirValues) {
  struct Expected {
    const char* name;
    rt::Value value;
  } expected[] = {
      {"landscape", true},
      {"autorotate", true},
      {"stretchToFit", true},
      {"scaleToFit1", false},
      {"scaleToFit2", false},
      {"scaleToFit3", false},
      {"stageWidth", 480},
      {"stageHeight", 270},
      {"initSceneID", 61},
      {"physicsMode", 0},
      {"gameScale", 4.0},
      {"gameImageBase", "4x"},
      {"antialias", true},
      {"pixelsnap", false},
      {"startInFullScreen", true},
      {"scaleMode", 2},
      {"adPositionBottom", true},
      {"testAds", false},
      {"plumeID", ""},
      {"plumeID1", ""},
      {"iosplumeID", ""},
      {"iosplumeID1", ""},
      {"cpmstarID", ""},
      {"newgroundsID", ""},
      {"newgroundsKey", ""},
      {"releaseMode", true},
      {"showConsole", false},
      {"debugDraw", false},
      {"always1x", false},
      {"maxScale", 4.0},
      {"disableBackButton", true},
      {"androidPublicKey", ""},
  };
  for (const auto& e : expected) {
    rt::Value v = tableStatic(e.name);
    // equals compares numbers by value, so an integer 4 would match the float 4.0; comparing the
    // kind as well makes gameScale and maxScale have to be floats.
    EXPECT_TRUE(v.equals(e.value)) << e.name << " = " << v.toString();
    EXPECT_EQ(v.kind(), e.value.kind()) << e.name;
  }
}

TEST(MyAssets, CreatedByNameItDefinesTheDefaultControls) {
  app_tests::ProjectTablesGuard guard;
  // The controls are read from Input after the tables object is created by name, not from the
  // object itself.
  auto tables = std::dynamic_pointer_cast<com::quentyl::AssetLoader>(rt::registry::create("scripts.MyAssets"));
  ASSERT_TRUE(tables);
  auto controls = com::quentyl::Input::getControlMap();
  struct Control {
    const char* name;
    int32_t key;
  } expected[] = {{"up", 38},      {"down", 40},    {"left", 37},  {"right", 39},
                  {"action1", 90}, {"action2", 88}, {"enter", 13}, {"Pause", 27}};
  ASSERT_EQ(controls->size(), 8u);
  size_t i = 0;
  // The map is walked in its own order and matched to expected by position, so the order of the
  // eight entries is checked along with the names and key codes; each name maps to a list of
  // exactly one key.
  for (const auto& [name, keys] : *controls) {
    EXPECT_EQ(name, expected[i].name);
    auto list = keys.list();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->length(), 1);
    EXPECT_TRUE(list->get(0).equals(rt::Value(expected[i].key))) << name;
    ++i;
  }
}

TEST(MyAssets, SceneListHoldsTheThirtySixScenes) {
  app_tests::ProjectTablesGuard guard;
  MyAssets tables;
  auto scenes = std::make_shared<rt::IntMap>();
  tables.loadScenes(scenes);
  EXPECT_EQ(scenes->size(), 36u);
  EXPECT_EQ(scenes->get(52).toString(), "aaa Code Snippets");
  EXPECT_EQ(scenes->get(61).toString(), "Intro_Screen1");
  EXPECT_EQ(scenes->get(15).toString(), "GameOver_Scene");
  EXPECT_EQ(scenes->get(116).toString(), "GameOver_Scene2");
  // Scene 30 is not in the list, and get then gives a null value.
  EXPECT_TRUE(scenes->get(30).isNull());
}

// The preload list against the generated sample data, through the real asset library.
TEST(MyAssets, PreloadStoresTheEightyNineAssetsOfTheImageSet) {
  app_tests::ProjectTablesGuard guard;
  testing_support::SampleGame sample;
  MyAssets tables;
  auto assets = rt::makeStringMap();
  testing_support::TraceCapture traces;
  tables.loadResources(assets);
  EXPECT_EQ(assets->size(), 89u);
  // Any trace line fails the test; front() sits in the failure message, which is only evaluated
  // when the list is not empty.
  EXPECT_TRUE(traces.lines().empty()) << traces.lines().front();

  // Images are filed by path and read when first needed.
  auto tileset = assets->get("936.png").as<com::quentyl::DeferredImage>();
  ASSERT_TRUE(tileset);
  EXPECT_EQ(tileset->path, "assets/graphics/4x/tileset-936.png");
  // Reading the stored path through the asset library shows the file exists in the 4x set.
  EXPECT_TRUE(platform::Assets::getBitmapData(tileset->path, false));
  EXPECT_TRUE(assets->get("1150.fnt").isString());
  EXPECT_NE(assets->get("1150.fnt").toString().find("<font"), std::string::npos);
  EXPECT_EQ(assets->get("1150.png").as<com::quentyl::DeferredImage>()->path, "assets/graphics/4x/font-1150.png");
  EXPECT_EQ(assets->get("1161-1.png").as<com::quentyl::DeferredImage>()->path, "assets/graphics/4x/sprite-1161-1.png");
  // find gives a null pointer for keys that were never stored, so these two images are not part of
  // the preload.
  EXPECT_EQ(assets->find("1161-0.png"), nullptr);
  EXPECT_EQ(assets->find("39.png"), nullptr);
  for (const char* key : {"43-0.png", "434-2.png", "330-0.png", "378-0.png", "965-0.png", "943.fnt"})
    EXPECT_FALSE(assets->get(key).isNull()) << key;
}

TEST(MyAssets, PreloadFollowsTheImageSetAndStoresMissingFilesEmpty) {
  app_tests::ProjectTablesGuard guard;
  // The image set named here has no folder: image paths still point into it, text files read as
  // empty, and the count stays 89 because missing files are stored anyway.
  testing_support::SampleGame sample(PL_GAME_DATA_DIR, "no-such-set");
  MyAssets tables;
  auto assets = rt::makeStringMap();
  testing_support::TraceCapture traces;
  tables.loadResources(assets);
  EXPECT_EQ(assets->size(), 89u);
  EXPECT_EQ(assets->get("936.png").as<com::quentyl::DeferredImage>()->path,
            "assets/graphics/no-such-set/tileset-936.png");
  EXPECT_EQ(assets->get("1150.fnt").toString(), "");
  // The missing files are reported as trace lines.
  EXPECT_FALSE(traces.lines().empty());
}

TEST(MyScripts, ExistsByNameWithTwoEmptyWritableFields) {
  auto object = rt::registry::create("scripts.MyScripts");
  ASSERT_TRUE(object);
  // Both fields start null; the value written back holds the same shared object, compared by
  // pointer.
  EXPECT_TRUE(object->getField("s").isNull());
  EXPECT_TRUE(object->getField("a").isNull());
  app_tests::ProjectTablesGuard guard;
  auto tables = std::make_shared<MyAssets>();
  object->setField("a", rt::Value(std::static_pointer_cast<rt::Object>(tables)));
  EXPECT_EQ(object->getField("a").object(), tables);
}

}  // namespace
