// Asynchronous asset loads of the game's library over the generated sample data: the
// files are read on the worker thread and handed to the handlers on the main thread,
// in request order, from a later poll than the request; the worker ends once every
// request was answered.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/assets/AssetLoadQueue.h"
#include "platform/assets/DefaultAssetLibrary.h"
#include "platform/display/BitmapData.h"
#include "platform/media/Sound.h"

using platform::AssetLoadQueue;
using platform::DefaultAssetLibrary;

namespace {

class SampleFolder {
 public:
  SampleFolder() : old_(std::filesystem::current_path()) { std::filesystem::current_path(PL_GAME_DATA_DIR); }
  ~SampleFolder() { std::filesystem::current_path(old_); }

 private:
  std::filesystem::path old_;
};

// Polls as the main loop does until every request is answered (at most 10 s).
int pollUntilAnswered() {
  int polls = 0;
  for (; AssetLoadQueue::loaded() < AssetLoadQueue::loading() && polls < 2000; ++polls) {
    AssetLoadQueue::poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return polls;
}

}  // namespace

TEST(AssetAsync, HandlersGetTheFilesInRequestOrderOnTheMainThread) {
  SampleFolder folder;
  DefaultAssetLibrary lib;
  const auto main = std::this_thread::get_id();
  std::vector<std::string> order;
  int32_t before = AssetLoadQueue::loading();
  lib.loadText("assets/data/game.xml", [&](std::string text) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    EXPECT_NE(text.find("<game"), std::string::npos);
    order.push_back("text");
  });
  lib.loadBitmapData("assets/data/outer-joystick.png", [&](std::shared_ptr<platform::BitmapData> image) {
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 48);
    order.push_back("image");
  });
  lib.loadBytes("no such asset", [&](platform::ByteArrayPtr bytes) {
    EXPECT_FALSE(bytes && !bytes->data.empty());
    order.push_back("nothing");
  });
  EXPECT_EQ(AssetLoadQueue::loading(), before + 3);
  EXPECT_TRUE(order.empty());                     // nothing is handed over before a poll
  EXPECT_FALSE(AssetLoadQueue::workerRunning());  // the worker starts at the first poll
  pollUntilAnswered();
  EXPECT_EQ(order, (std::vector<std::string>{"text", "image", "nothing"}));
  EXPECT_TRUE(AssetLoadQueue::workerRunning());
  AssetLoadQueue::poll();  // every request answered: the worker is told to end
  EXPECT_FALSE(AssetLoadQueue::workerRunning());
}

TEST(AssetAsync, SoundsAndMusicArriveDecoded) {
  SampleFolder folder;
  DefaultAssetLibrary lib;
  std::shared_ptr<platform::Sound> effect, music;
  lib.loadSound("assets/sfx/sound-9101.aud", [&](std::shared_ptr<platform::Sound> s) { effect = s; });
  lib.loadMusic("assets/sfx/sound-9101.aud", [&](std::shared_ptr<platform::Sound> s) { music = s; });
  pollUntilAnswered();
  ASSERT_TRUE(effect && music);
  EXPECT_GT(effect->getLength(), 0);
  EXPECT_FALSE(effect->isStreaming());
  EXPECT_TRUE(music->isStreaming());
  AssetLoadQueue::poll();
  EXPECT_FALSE(AssetLoadQueue::workerRunning());
}
