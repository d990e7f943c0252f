/*
 * Runs the asset generator command into temporary folders and checks what it writes. Two runs must
 * give the same files byte for byte, and a rerun must remove a file it did not write. Every file
 * except the manifest must be listed in it, and the registered asset library must find assets by
 * those ids.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/assets/Assets.h"
#include "platform/assets/DefaultAssetLibrary.h"
#include "runtime/List.h"
#include "runtime/Object.h"
#include "runtime/Unserializer.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::TempDir;

namespace {

void generate(const std::string& folder) {
  // Output is discarded; a nonzero exit status fails the test, and ASSERT returns from this void
  // helper.
  std::string command = std::string(PL_GEN_ASSETS) + " " + folder + " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
}

// Paths are made relative to root in generic form, so sets from two folders compare equal.
std::set<std::string> filesUnder(const fs::path& root) {
  std::set<std::string> out;
  for (auto& f : fs::recursive_directory_iterator(root))
    if (f.is_regular_file()) out.insert(fs::relative(f.path(), root).generic_string());
  return out;
}

}  // namespace

TEST(GameDataGenerator, OutputIsByteIdenticalAcrossRuns) {
  TempDir a, b;
  generate(a.path());
  generate(b.path());
  auto files = filesUnder(a.path());
  ASSERT_EQ(files, filesUnder(b.path()));
  // The generator writes more than 700 files.
  EXPECT_GT(files.size(), 700u);
  for (auto& f : files) EXPECT_EQ(readFile(a.file(f)), readFile(b.file(f))) << f;
}

TEST(GameDataGenerator, EveryFileIsInTheManifestAndFoundThroughTheRegistry) {
  TempDir dir;
  generate(dir.path());
  // A stale file from an earlier description is removed by the next run.
  testing_support::writeFile(dir.file("assets/data/scene-999.xml"), "<old/>");
  generate(dir.path());
  // The manifest is a serialized list of records, one per generated file.
  auto records = rt::Unserializer::run(readFile(dir.file("manifest"))).list();
  ASSERT_TRUE(records);
  std::set<std::string> listed;
  for (auto& r : records->items) {
    auto record = r.object();
    ASSERT_TRUE(record);
    // Each record's id equals its path.
    EXPECT_EQ(record->getField("id").toString(), record->getField("path").toString());
    listed.insert(record->getField("path").toString());
  }
  auto files = filesUnder(dir.path());
  // The manifest does not list itself.
  files.erase("manifest");
  EXPECT_EQ(listed, files);

  auto old = fs::current_path();
  // The ids are relative paths, so lookups run with the generated folder as working directory, and
  // the old one is restored at the end.
  fs::current_path(dir.path());
  platform::Assets::registerLibrary("default", std::make_shared<platform::DefaultAssetLibrary>());
  for (auto& id : listed) EXPECT_TRUE(platform::Assets::exists(id)) << id;
  EXPECT_TRUE(platform::Assets::exists("assets/data/scene-61.scn", platform::AssetType::BINARY));
  EXPECT_TRUE(platform::Assets::exists("assets/graphics/4x/sprite-43-0.png", platform::AssetType::IMAGE));
  EXPECT_TRUE(platform::Assets::exists("assets/graphics/1.5x/font-39.fnt", platform::AssetType::TEXT));
  EXPECT_TRUE(platform::Assets::exists("assets/graphics/default-font.png", platform::AssetType::IMAGE));
  EXPECT_TRUE(platform::Assets::exists("assets/music/sound-9103.aud", platform::AssetType::MUSIC));
  EXPECT_TRUE(platform::Assets::getBitmapData("assets/graphics/3x/tileset-936.png"));
  platform::Assets::reset();
  fs::current_path(old);
}
