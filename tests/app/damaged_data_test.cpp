// The game started from a folder whose game data is damaged where only a later scene
// reads it: entering that scene in the middle of play shows the player a message box
// (here a stub: the tests have no display) that names the file and says the data is
// damaged, then ends the game as any escaped error does (exit code 1, the report on
// standard error), and leaves the save store as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/ApplicationMain.h"
#include "engine/Data.h"
#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "platform/SaveStore.h"
#include "platform/assets/Assets.h"
#include "platform/system/MessageBox.h"
#include "platform/system/Process.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "support/TempStorage.h"
#include "support/TraceCapture.h"

namespace damaged_data_test {

namespace fs = std::filesystem;
using com::quentyl::Engine;
using testing_support::HeadlessApp;

constexpr const char* kHall = "assets/data/scene-21.xml";

struct Box {
  std::string caption, message;
};

// The sample game's folder as links to its files, in which the test damages its own.
class GameFolder {
 public:
  GameFolder() {
    const fs::path from(PL_GAME_DATA_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
      const fs::path to = dir_.path() / fs::relative(entry.path(), from);
      if (entry.is_directory())
        fs::create_directories(to);
      else
        fs::create_symlink(entry.path(), to);
    }
  }
  std::string path() const { return dir_.path(); }
  // Replaces the file (its link) with the first bytes of the sample's own.
  void cut(const std::string& file, size_t bytes) {
    const std::string text = testing_support::readFile(std::string(PL_GAME_DATA_DIR) + "/" + file);
    fs::remove(dir_.file(file));
    testing_support::writeFile(dir_.file(file), text.substr(0, bytes));
  }
  void remove(const std::string& file) { fs::remove(dir_.file(file)); }

 private:
  testing_support::TempDir dir_;
};

class DamagedData : public ::testing::Test {
 protected:
  DamagedData() : oldFolder_(fs::current_path()) {
    platform::Capabilities::setOverride(platform::ScreenCapabilities{1920, 1080, 96});
    platform::Assets::reset();
    com::quentyl::Data::reset();
    platform::MessageBox::setPresenter([this](const std::string& caption, const std::string& message) {
      boxes_.push_back({caption, message});
      return true;
    });
  }
  ~DamagedData() override {
    app_.reset();
    platform::MessageBox::setPresenter({});
    platform::Process::setExecutablePath("");
    platform::Assets::reset();
    com::quentyl::Data::reset();
    fs::current_path(oldFolder_);
  }

  // Starts the game from the folder, lets its first scene come in, then enters the
  // hall as a loading scene would; returns the frames run until the game ended.
  int playIntoTheHall(const GameFolder& folder) {
    platform::Process::setExecutablePath(folder.path() + "/pale_lantern");
    app_ = std::make_unique<HeadlessApp>(&app::ApplicationMain::start);
    EXPECT_EQ(app_->startResult(), 0);
    double t = 0;
    while (t < 5 && Engine::engine->isTransitioning()) app_->frameAt(t += 0.02);
    EXPECT_TRUE(boxes_.empty());
    storeBefore_ = testing_support::readFile(storage_.file("mySave.sol"));
    com::quentyl::behavior::Script::switchScene(21);
    int frames = 0;
    while (frames < 500 && app_->app().running()) {
      app_->frameAt(t += 0.02);
      ++frames;
    }
    return frames;
  }

  void expectTheGameEndedWithTheBox() {
    EXPECT_FALSE(app_->app().running());
    EXPECT_EQ(app_->app().exitCode(), 1);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].caption, "Error");
    EXPECT_EQ(
        boxes_[0].message.rfind("The game data is damaged: the scene file assets/data/scene-21.xml cannot be read.", 0),
        0u)
        << boxes_[0].message;
    // The save store is as it was: no write, no file left beside it.
    EXPECT_EQ(testing_support::readFile(storage_.file("mySave.sol")), storeBefore_);
    std::set<std::string> files;
    for (const auto& e : fs::directory_iterator(storage_.path())) files.insert(e.path().filename().string());
    EXPECT_EQ(files, std::set<std::string>{"mySave.sol"});
  }

  // A saved game in the store, as a player's would be.
  void saveAGame() {
    auto store = platform::SaveStore::getLocal("mySave");
    store->data->setField("Current_Scene", rt::Value("Scene_Hall01"));
    store->data->setField("GameTimer", rt::Value(125));
    store->flush();
  }

  app_tests::ProjectTablesGuard guard_;
  fs::path oldFolder_;
  testing_support::TempStorage storage_;
  testing_support::TraceCapture traces_;
  std::unique_ptr<HeadlessApp> app_;
  std::vector<Box> boxes_;
  std::string storeBefore_;
};

TEST_F(DamagedData, ASceneFileCutShortEndsTheGameWithAMessageBox) {
  GameFolder folder;
  folder.cut(kHall, 700);
  saveAGame();
  ::testing::internal::CaptureStderr();
  playIntoTheHall(folder);
  const std::string err = ::testing::internal::GetCapturedStderr();
  expectTheGameEndedWithTheBox();
  EXPECT_NE(boxes_[0].message.find("XML parse error in assets/data/scene-21.xml"), std::string::npos)
      << boxes_[0].message;
  // The report of the error on standard error, as for every error that ends the game.
  EXPECT_NE(err.find("XML parse error in assets/data/scene-21.xml"), std::string::npos) << err;
  EXPECT_NE(err.find("Called from "), std::string::npos) << err;
}

TEST_F(DamagedData, ASceneFileTheManifestNamesButTheFolderLacksEndsTheGameWithAMessageBox) {
  GameFolder folder;
  folder.remove(kHall);
  saveAGame();
  ::testing::internal::CaptureStderr();
  playIntoTheHall(folder);
  const std::string err = ::testing::internal::GetCapturedStderr();
  expectTheGameEndedWithTheBox();
  EXPECT_NE(boxes_[0].message.find("Missing file assets/data/scene-21.xml"), std::string::npos) << boxes_[0].message;
  EXPECT_NE(err.find("assets/data/scene-21.xml"), std::string::npos) << err;
}

}  // namespace damaged_data_test
