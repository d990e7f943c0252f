// The project settings have one home, the statics of the tables: the engine's reads
// by name see what the start road writes, and an override is a write that clearing
// undoes.

#include <gtest/gtest.h>

#include "app/MyAssets.h"
#include "engine/GameConfig.h"
#include "runtime/Error.h"

namespace {

using com::quentyl::GameConfig;
using scripts::MyAssets;

TEST(GameConfig, ReadsTheTablesStaticsAsTheyAreNow) {
  EXPECT_EQ(GameConfig::stageWidth(), 480);
  EXPECT_EQ(GameConfig::initSceneID(), 61);
  EXPECT_TRUE(GameConfig::startInFullScreen());
  const int32_t saved = MyAssets::stageWidth;
  MyAssets::stageWidth = 1366;  // as screen scaling may leave it
  EXPECT_EQ(GameConfig::stageWidth(), 1366);
  MyAssets::stageWidth = saved;
}

TEST(GameConfig, AnOverrideWritesTheStaticUntilCleared) {
  GameConfig::setOverride("initSceneID", 9800);
  GameConfig::setOverride("initSceneID", 9810);
  GameConfig::setOverride("startInFullScreen", false);
  EXPECT_EQ(MyAssets::initSceneID, 9810);
  EXPECT_FALSE(MyAssets::startInFullScreen);
  EXPECT_EQ(GameConfig::initSceneID(), 9810);
  GameConfig::clearOverrides();
  EXPECT_EQ(MyAssets::initSceneID, 61);  // the value before the first override
  EXPECT_TRUE(MyAssets::startInFullScreen);
}

TEST(GameConfig, ASettingTheTablesLackIsAnError) {
  EXPECT_THROW(GameConfig::get("noSuchSetting"), rt::Error);
  EXPECT_THROW(GameConfig::setOverride("noSuchSetting", 1), rt::Error);
  GameConfig::clearOverrides();
}

}  // namespace
