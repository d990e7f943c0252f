#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "ScreenFixture.h"
#include "app/ApplicationMain.h"
#include "app/Universal.h"
#include "engine/Data.h"
#include "engine/DeferredImage.h"
#include "engine/behavior/Script.h"
#include "platform/assets/Assets.h"
#include "platform/display/BitmapData.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/system/Process.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"

namespace {

namespace fs = std::filesystem;
using com::quentyl::Engine;
using testing_support::HeadlessApp;

// Runs the start callback as if the executable lay in the folder, on a 1920 by 1080
// screen, and puts the process state back afterwards.
class StartRoad : public ::testing::Test {
 protected:
  StartRoad() : oldFolder_(fs::current_path()) {
    platform::Capabilities::setOverride(platform::ScreenCapabilities{1920, 1080, 96});
    platform::Assets::reset();
    com::quentyl::Data::reset();
  }
  ~StartRoad() override {
    app_.reset();
    platform::Process::setExecutablePath("");
    platform::Process::setCommandLine(0, nullptr);
    platform::Assets::reset();
    com::quentyl::Data::reset();
    fs::current_path(oldFolder_);
  }

  void start(const std::string& exeFolder, HeadlessApp::Options options = {}) {
    platform::Process::setExecutablePath(exeFolder + "/pale_lantern");
    app_ = std::make_unique<HeadlessApp>(&app::ApplicationMain::start, options);
  }
  std::shared_ptr<app::Universal> universal() {
    auto& root = app_->app().root();
    return root->numChildren() ? std::dynamic_pointer_cast<app::Universal>(root->getChildAt(0)) : nullptr;
  }

  app_tests::ProjectTablesGuard guard_;
  fs::path oldFolder_;
  testing_support::TraceCapture traces_;
  std::unique_ptr<HeadlessApp> app_;
};

TEST_F(StartRoad, PreparesTheStageAndCreatesTheRootAndTheEngine) {
  start(PL_GAME_DATA_DIR);
  ASSERT_EQ(app_->startResult(), 0);
  EXPECT_TRUE(app_->app().running());
  EXPECT_EQ(fs::current_path(), fs::path(PL_GAME_DATA_DIR));
  EXPECT_TRUE(platform::Assets::isInitialized());
  EXPECT_TRUE(platform::Assets::exists("assets/data/game.xml"));

  auto& stage = app_->stage();
  EXPECT_EQ(stage.align(), platform::StageAlign::TopLeft);
  EXPECT_EQ(stage.scaleMode(), platform::StageScaleMode::NoScale);
  EXPECT_EQ(stage.displayState(), platform::StageDisplayState::FullScreenInteractive);
  EXPECT_TRUE(app_->app().root()->loaderInfo);
  ASSERT_EQ(app_->app().root()->numChildren(), 1);
  auto root = universal();
  ASSERT_TRUE(root);
  // The full-screen start listens for keys on the stage, besides the input's own listener.
  EXPECT_EQ(stage.listenerCount(platform::KeyboardEvent::KEY_DOWN), 2u);

  // Screen scaling ran for the 1920 by 1080 screen, and the engine recorded it.
  EXPECT_EQ(Engine::SCALE, 4);
  EXPECT_EQ(Engine::IMG_BASE, "4x");
  EXPECT_EQ(Engine::stage, app_->app().stagePtr());
  EXPECT_TRUE(traces_.contains("Algorithm: Stretch to Fit"));
  ASSERT_TRUE(Engine::engine);
  EXPECT_EQ(Engine::engine->root, root);
  EXPECT_TRUE(Engine::engine->isFullScreen);
  EXPECT_EQ(Engine::screenScaleX, root->scaleX());
  EXPECT_EQ(Engine::originalScaleY, root->scaleY());
  EXPECT_FALSE(root->mouseChildren());
  EXPECT_FALSE(root->mouseEnabled());

  // Frames run on the started application.
  app_->frames(3, 1.0 / 65);
  EXPECT_TRUE(app_->app().running());
}

// The start reads the images that the first scene shows and leaves the other
// preloaded ones filed by path until something needs them.
// Each scene entered is announced once the first frame that draws it has been shown:
// not at its loading, nor by a frame's work that is not shown, and only once.
TEST_F(StartRoad, EachSceneIsAnnouncedOnceItsFirstFrameIsShown) {
  start(PL_GAME_DATA_DIR);
  ASSERT_EQ(app_->startResult(), 0);
  auto announced = [&](int scene) {
    auto m = traces_.messages();
    return std::count(m.begin(), m.end(), "Presented first frame of scene " + std::to_string(scene));
  };
  EXPECT_EQ(announced(61), 0);
  app_->tickAt(0.02);
  EXPECT_EQ(announced(61), 0);
  app_->frameAt(0.04);
  EXPECT_EQ(announced(61), 1);
  app_->frameAt(0.06);
  EXPECT_EQ(announced(61), 1);
  double t = 0.06;
  while (t < 5 && Engine::engine->isTransitioning()) app_->frameAt(t += 0.02);
  com::quentyl::behavior::Script::switchScene(114);
  ASSERT_EQ(Engine::engine->sceneToEnter, 114);
  const double asked = t;
  while (t < asked + 5 && announced(114) == 0) app_->frameAt(t += 0.02);
  EXPECT_EQ(announced(114), 1);
  app_->frameAt(t + 0.02);
  EXPECT_EQ(announced(114), 1);
  EXPECT_EQ(announced(61), 1);
}

TEST_F(StartRoad, TheStartReadsOnlyTheImagesItNeeds) {
  start(PL_GAME_DATA_DIR);
  ASSERT_EQ(app_->startResult(), 0);
  auto assets = com::quentyl::Data::instance->resourceAssets;
  EXPECT_TRUE(assets->get("43-0.png").as<com::quentyl::DeferredImage>());  // a sheet of the rooms' atlas
  EXPECT_TRUE(assets->get("9011-0.png").as<platform::BitmapData>());       // the first scene's lantern
  com::quentyl::Data::instance->loadAtlas(2);
  EXPECT_TRUE(assets->get("43-0.png").as<platform::BitmapData>());
}

TEST_F(StartRoad, TheRootInitialisesOnceAndTheRegistryOnce) {
  start(PL_GAME_DATA_DIR);
  ASSERT_EQ(app_->startResult(), 0);
  auto root = universal();
  auto engine = Engine::engine;
  auto library = platform::Assets::getLibrary("default");
  traces_.clear();

  app_->app().root()->removeChild(root);
  app_->app().root()->addChild(root);
  EXPECT_EQ(Engine::engine, engine);
  EXPECT_TRUE(traces_.lines().empty());

  platform::Assets::initialize({});
  EXPECT_EQ(platform::Assets::getLibrary("default"), library);
}

TEST_F(StartRoad, WindowedStartScalesForTheWindowWithoutTheKeyHandler) {
  scripts::MyAssets::startInFullScreen = false;
  HeadlessApp::Options window;
  window.width = 480;
  window.height = 270;
  start(PL_GAME_DATA_DIR, window);
  ASSERT_EQ(app_->startResult(), 0);
  EXPECT_EQ(app_->stage().displayState(), platform::StageDisplayState::Normal);
  EXPECT_EQ(app_->stage().listenerCount(platform::KeyboardEvent::KEY_DOWN), 1u);  // the input's alone
  EXPECT_EQ(traces_.messages().front(), "Stage Width: 480");
  EXPECT_TRUE(traces_.contains("Screen Width: 480"));
  EXPECT_TRUE(traces_.contains("Scale X: 4"));
  EXPECT_FALSE(Engine::engine->isFullScreen);
}

TEST_F(StartRoad, AnUnchangeableWorkingFolderIsIgnored) {
  fs::current_path(PL_GAME_DATA_DIR);
  start("/no/such/folder");
  EXPECT_EQ(app_->startResult(), 0);
  EXPECT_EQ(fs::current_path(), fs::path(PL_GAME_DATA_DIR));
  EXPECT_TRUE(universal());
}

// Without a manifest the library warns and start-up goes on, until screen scaling
// finds no game.xml: that error escapes the start callback and ends the run with 1.
TEST_F(StartRoad, MissingManifestWarnsAndTheFollowingErrorEndsTheRunWithOne) {
  testing_support::TempDir empty;
  ::testing::internal::CaptureStderr();
  start(empty.path());
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(traces_.contains("Warning: Could not load asset manifest (bytes was null)"));
  EXPECT_EQ(app_->startResult(), 1);
  EXPECT_NE(err.find("assets/data/game.xml"), std::string::npos) << err;
  EXPECT_FALSE(app_->app().running());
  EXPECT_FALSE(Engine::engine);
  EXPECT_NE(err.find("Called from "), std::string::npos) << err;
}

// A manifest that is there but empty or broken is named as the cause, and game.xml is
// reported as missing from it (not as a broken XML file: the file itself is intact).
TEST_F(StartRoad, ABrokenManifestIsNamedAndGameXmlReportedMissing) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "Warning: Could not load asset manifest (the file is empty)"},
      {"ay3:abc", "Warning: Could not load asset manifest (Unexpected end of text at position 7)"},
  };
  for (const auto& [text, warning] : cases) {
    testing_support::TempDir folder;
    testing_support::writeFile(folder.file("manifest"), text);
    traces_.clear();
    ::testing::internal::CaptureStderr();
    start(folder.path());
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(traces_.contains(warning)) << text;
    EXPECT_EQ(app_->startResult(), 1);
    EXPECT_NE(err.find("Missing file assets/data/game.xml: it is not in the asset manifest"), std::string::npos) << err;
    EXPECT_EQ(err.find("XML"), std::string::npos) << err;
    app_.reset();
    platform::Assets::reset();
  }
}

}  // namespace
