/*
 * Tests an asset registry that reads a manifest file from the working folder and serves text,
 * bytes, images, sounds and XML from the files it lists. Each test writes its files and a manifest
 * into a fresh temporary folder. It then builds a DefaultAssetLibrary, either directly or
 * registered with Assets under a name, and checks the results together with the trace lines the
 * fixture captures. Manifests are built from record() entries wrapped by manifest(). TearDown
 * resets the shared Assets state and the Clock, so registered libraries and manual time do not
 * carry from one test into the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "platform/Clock.h"
#include "platform/assets/Assets.h"
#include "platform/assets/DefaultAssetLibrary.h"
#include "platform/display/BitmapData.h"
#include "platform/media/Sound.h"
#include "platform/xml/XmlDocument.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"
#include "support/TempDir.h"
#include "support/ToneWav.h"

using namespace platform;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// Builds one manifest entry as three key/value pairs in a length-prefixed text form: each string
// becomes "y", its byte length, ":" and the text, so text("id") is "y2:id", and the whole entry is
// wrapped in "o" and "g". The type is written as given, so an unknown kind such as PICTURE reaches
// the library and is rejected there.
std::string record(const std::string& id, const std::string& path, const std::string& type) {
  auto text = [](const std::string& s) { return "y" + std::to_string(s.size()) + ":" + s; };
  return "o" + text("id") + text(id) + text("path") + text(path) + text("type") + text(type) + "g";
}

// Runs with the working folder set to a fresh temporary folder.
class AssetFolder : public ::testing::Test {
 protected:
  // The working folder changes before any library is built, because the manifest and asset paths
  // are given relative to it. The trace sink is replaced so tests can assert on warnings exactly,
  // by count and wording.
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    rt::setTraceSink([this](const std::string& line) { traces_.push_back(line); });
  }
  // Undoes SetUp: the sink is cleared first so nothing later writes into traces_, Assets::reset
  // drops libraries the test registered, Clock returns to real time after tests that set it
  // manual, and the previous folder is restored last.
  void TearDown() override {
    rt::setTraceSink(nullptr);
    Assets::reset();
    Clock::useReal();
    std::filesystem::current_path(old_);
  }
  // Wraps the records between "a" and "h"; ManifestWarnings shows that a truncated wrapper or a
  // file holding something other than this list is reported as a warning.
  void manifest(const std::string& records) { writeFile("manifest", "a" + records + "h"); }

  // Temporary folder that is the working folder for the whole test.
  TempDir dir_;
  std::filesystem::path old_;
  // Every line traced while the sink is installed, in order; tests clear it between phases to
  // count only new lines.
  std::vector<std::string> traces_;
};

}  // namespace

// A stored kind also answers some other requested kinds: a TEXT asset counts as BINARY, a BINARY
// one as TEXT, and SOUND as MUSIC, but none of them counts as IMAGE, a SOUND is not TEXT, and
// nullopt matches any kind.
TEST_F(AssetFolder, ExistsFollowsTheStoredKind) {
  manifest(record("game.xml", "game.xml", "TEXT") + record("tiles.scn", "tiles.scn", "BINARY") +
           record("a.aud", "a.aud", "SOUND"));
  DefaultAssetLibrary lib;
  struct Case {
    const char* id;
    std::optional<AssetType> kind;
    bool exists;
  } cases[] = {
      {"game.xml", AssetType::TEXT, true},   {"game.xml", AssetType::BINARY, true},
      {"game.xml", AssetType::IMAGE, false}, {"game.xml", std::nullopt, true},
      {"tiles.scn", AssetType::TEXT, true},  {"tiles.scn", AssetType::IMAGE, false},
      {"a.aud", AssetType::MUSIC, true},     {"a.aud", AssetType::SOUND, true},
      {"a.aud", AssetType::TEXT, false},     {"nothing", std::nullopt, false},
  };
  for (auto& c : cases) EXPECT_EQ(lib.exists(c.id, c.kind), c.exists) << c.id;
  // All three entries count as BINARY, the sound included, yet the sound is left out of the TEXT
  // list.
  EXPECT_EQ(lib.list(std::nullopt).size(), 3u);
  EXPECT_EQ(lib.list(AssetType::BINARY).size(), 3u);
  EXPECT_EQ(lib.list(AssetType::TEXT), (std::vector<std::string>{"game.xml", "tiles.scn"}));
}

// Each getter reads the file named by the record's path; ids and file names differ here, so a
// lookup by id alone would fail.
TEST_F(AssetFolder, RequestsReadTheFiles) {
  writeFile("data.txt", "hello");
  writeFile("bin", std::string("\x01\x02\xff\xfe", 4));
  writeFile("a.aud", testing_support::toneWav(0.01));
  BitmapData pixels(2, 1, true, 0xFF00FF00);
  auto png = pixels.toPng();
  writeFile("pic.png", std::string(png.begin(), png.end()));
  manifest(record("data", "data.txt", "TEXT") + record("bin", "bin", "BINARY") + record("a", "a.aud", "SOUND") +
           record("pic", "pic.png", "IMAGE"));
  // Ids with no "name:" prefix are served by the library registered as "default".
  Assets::registerLibrary("default", std::make_shared<DefaultAssetLibrary>());
  EXPECT_EQ(Assets::getText("data"), "hello");
  auto bytes = Assets::getBytes("bin");
  ASSERT_TRUE(bytes);
  // readShort takes the first two bytes high byte first, giving 0x0102; readUnsignedShort then
  // gives 0xfffe with no sign, and a third read past the four bytes throws rt::Error.
  EXPECT_EQ(bytes->readShort(), 0x0102);
  EXPECT_EQ(bytes->readUnsignedShort(), 0xfffe);
  EXPECT_THROW(bytes->readByte(), rt::Error);
  auto bitmap = Assets::getBitmapData("pic");
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->getPixel32(1, 0), 0xFF00FF00u);
  EXPECT_EQ(Assets::getBitmapData("pic"), bitmap);         // cached
  EXPECT_NE(Assets::getBitmapData("pic", false), bitmap);  // cache off: a fresh one
  // The same file is static when asked for as a sound and streaming when asked for as music; the
  // cache is off so each call builds its own object.
  EXPECT_FALSE(Assets::getSound("a", false)->isStreaming());
  EXPECT_TRUE(Assets::getMusic("a", false)->isStreaming());
  // Asking for the wrong kind or an unknown id traces and gives nothing.
  EXPECT_FALSE(Assets::getBitmapData("data"));
  // The unknown id gives an empty string and the second trace line; only the first line's wording
  // is checked.
  EXPECT_EQ(Assets::getText("missing"), "");
  ASSERT_EQ(traces_.size(), 2u);
  EXPECT_NE(traces_[0].find("There is no IMAGE asset with an ID of \"data\""), std::string::npos);
  // "name:id" asks the library of that name.
  EXPECT_EQ(Assets::getText("other:data"), "");
  Assets::registerLibrary("other", std::make_shared<DefaultAssetLibrary>());
  EXPECT_EQ(Assets::getText("other:data"), "hello");
}

// An image that the manifest lists but that cannot be read (deleted, truncated, not an
// image at all) is traced once with its path; asking again gives nothing, silently.
TEST_F(AssetFolder, UnreadableImagesAreTracedOnceWithTheirPath) {
  BitmapData pixels(4, 4, true, 0xFF336699);
  auto png = pixels.toPng();
  // Keeps only the first half of the encoded bytes, so the file starts like a valid PNG but its
  // data ends early.
  writeFile("cut.png", std::string(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)));
  writeFile("text.png", "not an image");
  writeFile("empty.png", "");
  // Not a PNG file: a few hundred bytes that the general decoder would read as a
  // 2.4 GB image of another format.
  writeFile("tiny.png", readFile(std::string(PL_TEST_FIXTURES_DIR) + "/images/tiny-file-2400MB-decode.bin"));
  // Each message is the expected start of the single trace line; the reason after "Cannot decode"
  // varies, so only the prefix is given, except for the fixture, whose reason is fixed.
  struct Case {
    const char* id;
    const char* path;
    const char* message;
  } cases[] = {
      {"gone", "graphics/gone.png", "Cannot read image file graphics/gone.png"},
      {"cut", "cut.png", "Cannot decode image file cut.png: "},
      {"text", "text.png", "Cannot decode image file text.png: "},
      {"empty", "empty.png", "Cannot decode image file empty.png: "},
      {"tiny", "tiny.png", "Cannot decode image file tiny.png: not a PNG file (no PNG signature)"},
  };
  std::string records;
  for (auto& c : cases) records += record(c.id, c.path, "IMAGE");
  manifest(records);
  Assets::registerLibrary("default", std::make_shared<DefaultAssetLibrary>());
  // The uncached request comes first, so the silence of the second call cannot come from an image
  // cache; traces_ is cleared per case so each id is counted on its own.
  for (auto& c : cases) {
    traces_.clear();
    EXPECT_FALSE(Assets::getBitmapData(c.id, false)) << c.id;
    EXPECT_FALSE(Assets::getBitmapData(c.id, true)) << c.id;
    ASSERT_EQ(traces_.size(), 1u) << c.id;
    EXPECT_NE(traces_[0].find(c.message), std::string::npos) << traces_[0];
  }
}

// Images read ahead come back in the order asked, each as getBitmapData reads it; one
// that cannot be read, is not an image asset or belongs to no library is null, and
// nothing is reported (getBitmapData reports it when it is asked for).
TEST_F(AssetFolder, ImagesReadAheadMatchTheirOwnReadsAndFailSilently) {
  std::string records;
  std::vector<std::string> ids;
  for (int i = 0; i < 12; ++i) {
    // Widths 3 to 14 and a colour that changes with i make every image distinct, so a result
    // matched to the wrong id would differ in width or pixels; alpha is forced to FF.
    BitmapData pixels(3 + i, 2, true, 0xFF000000u | static_cast<uint32_t>(i * 0x10203));
    auto png = pixels.toPng();
    const std::string id = "img" + std::to_string(i);
    writeFile(id + ".png", std::string(png.begin(), png.end()));
    records += record(id, id + ".png", "IMAGE");
    ids.push_back(id);
  }
  writeFile("text.png", "not an image");
  // Three listed ids that must fail: text.png is not an image, gone.png was never written, and
  // words points to a valid PNG but is listed as TEXT.
  records +=
      record("text", "text.png", "IMAGE") + record("gone", "gone.png", "IMAGE") + record("words", "img0.png", "TEXT");
  manifest(records);
  Assets::registerLibrary("default", std::make_shared<DefaultAssetLibrary>());
  // The five failing ids, including one absent from the manifest and one naming an unregistered
  // library, sit at positions 5 to 9 between good ones, so the results are known slot by slot and
  // any shift would show.
  ids.insert(ids.begin() + 5, {"text", "gone", "words", "unlisted", "nolibrary:img1"});
  auto images = Assets::decodeBitmapsAhead(ids);
  EXPECT_TRUE(traces_.empty()) << traces_.front();
  ASSERT_EQ(images.size(), ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    // 17 ids in all: slots 0 to 4 are img0 to img4, 5 to 9 the failures, and 10 to 16 img5 to
    // img11.
    if (i >= 5 && i < 10) {
      EXPECT_FALSE(images[i]) << ids[i];
      continue;
    }
    // Compared with a fresh uncached read, so the read-ahead result is checked against a separate
    // decode rather than the same object.
    auto own = Assets::getBitmapData(ids[i], false);
    ASSERT_TRUE(images[i] && own) << ids[i];
    EXPECT_EQ(images[i]->width(), own->width()) << ids[i];
    EXPECT_EQ(images[i]->pixels(), own->pixels()) << ids[i];
  }
}

TEST_F(AssetFolder, ManifestWarnings) {
  {
    DefaultAssetLibrary lib;  // no manifest file
    // The constructor reads the manifest at once, so the warning is already traced when it
    // returns.
    ASSERT_EQ(traces_.size(), 1u);
    EXPECT_NE(traces_[0].find("Warning: Could not load asset manifest (bytes was null)"), std::string::npos);
  }
  traces_.clear();
  // Parsing stops at the unknown type: a, before it, is kept, c, after it, is dropped, and one
  // warning names the bad constructor.
  manifest(record("a", "a", "TEXT") + record("b", "b", "PICTURE") + record("c", "c", "TEXT"));
  DefaultAssetLibrary lib;
  EXPECT_TRUE(lib.exists("a", std::nullopt));
  EXPECT_FALSE(lib.exists("b", std::nullopt));
  EXPECT_FALSE(lib.exists("c", std::nullopt));
  ASSERT_EQ(traces_.size(), 1u);
  EXPECT_NE(traces_[0].find("Warning: Could not load asset manifest (No such constructor PICTURE)"), std::string::npos);
  traces_.clear();
  writeFile("manifest", "ay3:abc");  // ends inside the list
  DefaultAssetLibrary broken;
  ASSERT_EQ(traces_.size(), 1u);
  EXPECT_NE(traces_[0].find("Warning: Could not load asset manifest ("), std::string::npos);
  traces_.clear();
  // An empty manifest, or one that holds no list, is named as what it is.
  writeFile("manifest", "");
  DefaultAssetLibrary empty;
  writeFile("manifest", "i42");
  DefaultAssetLibrary number;
  // One warning for each construction, in order; a manifest holding only a number leaves the
  // library empty rather than failing.
  ASSERT_EQ(traces_.size(), 2u);
  EXPECT_NE(traces_[0].find("Warning: Could not load asset manifest (the file is empty)"), std::string::npos);
  EXPECT_NE(traces_[1].find("Warning: Could not load asset manifest (it holds no list of records)"), std::string::npos);
  EXPECT_TRUE(number.list(std::nullopt).empty());
}

// Reading an XML asset: the error names the asset and whether its file is missing or
// malformed.
TEST_F(AssetFolder, XmlAssetErrorsNameTheFileAndTheCause) {
  manifest(record("gone.xml", "gone.xml", "TEXT") + record("empty.xml", "empty.xml", "TEXT") +
           record("bad.xml", "bad.xml", "TEXT") + record("good.xml", "good.xml", "TEXT"));
  writeFile("empty.xml", "");
  writeFile("bad.xml", "<a><b></a>");
  writeFile("good.xml", "<game version=\"1\"/>");
  Assets::registerLibrary("default", std::make_shared<DefaultAssetLibrary>());
  EXPECT_EQ(XmlDocument::parseAsset("good.xml").root().attribute("version"), "1");
  // Each message must begin the rt::Error text: an id absent from the manifest, a listed file
  // never written, a zero-length file, and mismatched tags.
  const std::pair<const char*, const char*> cases[] = {
      {"unlisted.xml", "Missing file unlisted.xml: it is not in the asset manifest"},
      {"gone.xml", "Missing file gone.xml: cannot read gone.xml"},
      {"empty.xml", "Malformed file empty.xml: it is empty"},
      {"bad.xml", "XML parse error in bad.xml: "},
  };
  for (const auto& [id, message] : cases) {
    std::string error;
    try {
      XmlDocument::parseAsset(id);
    } catch (const rt::Error& e) {
      error = e.what();
    }
    // rfind(message, 0) is 0 only when the error starts with message; if nothing was thrown, error
    // stays empty and the check fails.
    EXPECT_EQ(error.rfind(message, 0), 0u) << id << ": " << error;
  }
}

TEST_F(AssetFolder, LiveReloadPicksUpANewManifest) {
  // A manual clock lets the test step time exactly; advance() takes seconds.
  Clock::setManual(100);
  manifest(record("a", "a", "TEXT"));
  // The flag is matched by case: only "-livereload" turns live reload on.
  EXPECT_FALSE(DefaultAssetLibrary::wantsLiveReload({"game", "-liveReload"}));
  ASSERT_TRUE(DefaultAssetLibrary::wantsLiveReload({"game", "-livereload"}));
  // The first call registers the default library with live reload; the second is ignored, so the
  // library keeps live reload though no flag is given.
  Assets::initialize({"game", "-livereload"});
  Assets::initialize({"game"});  // once per process
  auto lib = Assets::getLibrary("default");
  ASSERT_TRUE(std::static_pointer_cast<DefaultAssetLibrary>(lib)->liveReload());
  std::vector<std::string> changes;
  Assets::addChangeListener([&](const std::string& name) { changes.push_back(name); });

  manifest(record("a", "a", "TEXT") + record("b", "b", "TEXT"));
  // The file time is moved 5 s ahead so the rewrite is seen as newer even when both writes fall in
  // the same filesystem time tick.
  auto later = std::filesystem::last_write_time("manifest") + std::chrono::seconds(5);
  std::filesystem::last_write_time("manifest", later);
  Clock::advance(1.5);
  Assets::poll();
  EXPECT_FALSE(Assets::exists("b"));  // not checked before 2000 ms
  // 1.5 s plus 0.6 s is 2.1 s, past the 2000 ms interval, so this poll checks the file and reloads
  // it.
  Clock::advance(0.6);
  Assets::poll();
  EXPECT_TRUE(Assets::exists("b"));
  EXPECT_TRUE(Assets::exists("a"));
  // The listener receives the library's name once for the reload.
  EXPECT_EQ(changes, std::vector<std::string>{"default"});
  // Another 2.1 s lets a check run again, but the file time is unchanged, so nothing is reported.
  Clock::advance(2.1);
  Assets::poll();  // unchanged file: no second report
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(AssetFolder, WithoutLiveReloadTheManifestIsReadOnce) {
  Clock::setManual(0);
  manifest(record("a", "a", "TEXT"));
  // Built with false, so live reload is off; the manifest is read here, before it is rewritten.
  auto lib = std::make_shared<DefaultAssetLibrary>(false);
  Assets::registerLibrary("default", lib);
  manifest(record("b", "b", "TEXT"));
  // Even with a newer file time and 10 s passed, the poll does not read it again.
  std::filesystem::last_write_time("manifest", std::filesystem::last_write_time("manifest") + std::chrono::seconds(5));
  Clock::advance(10);
  Assets::poll();
  EXPECT_FALSE(Assets::exists("b"));
}
