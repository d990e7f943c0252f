/*
 * Builds games in memory from game and resource XML and checks what the resource readers make of
 * single elements: tiles placed by id, background kinds and colours, sounds and their paths, the
 * text errors of missing attributes, and unknown or repeated elements. Each case constructs a
 * MemoryGame and calls load, which returns the data whose resources are then looked up by id.
 * Backgrounds are instead read directly by a BackgroundReader, but only after a game has been
 * loaded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Data.h"
#include "engine/io/BackgroundReader.h"
#include "engine/io/TilesetReader.h"
#include "engine/models/Sound.h"
#include "engine/models/background/ColorBackground.h"
#include "engine/models/background/GradientBackground.h"
#include "engine/models/background/ScrollingBackground.h"
#include "engine/models/scene/Tileset.h"
#include "platform/xml/XmlDocument.h"
#include "runtime/Error.h"
#include "support/MemoryAssets.h"

using namespace com::quentyl;
using namespace com::quentyl::models;
using testing_support::MemoryGame;

namespace {

// Looks up the resource with the given id in the loaded data and casts it to T.
template <class T>
std::shared_ptr<T> resource(const DataPtr& data, int32_t id) {
  return data->resources->get(id).as<T>();
}

ResourcePtr readBackground(const std::string& type, const std::string& xml) {
  MemoryGame g;  // image backgrounds ask the game model whether their atlas is active
  g.load();
  io::BackgroundReader reader;
  // The whole string is parsed and its root element is what the reader gets, so each test string
  // is a single element.
  return reader.read(0, 0, type, "", platform::XmlDocument::parse(xml).root());
}

}  // namespace

TEST(TilesetReader, TilesByIdWithGapsAndRoundedDurations) {
  MemoryGame g(R"(<game name="T" width="480" height="270" awidth="480" aheight="270" scale="1">
  <collisions/><atlases/><autotileFormats><f name="W" id="1" across="1" down="1"/></autotileFormats>
  <groups/><cgroups/><attributes/></game>)",
               R"(<r><tileset id="9" name="T" atlasID="4" across="2" down="1" tw="16" th="16">
                    <tile id="0" collision="1" data="a" frames="0" durations="25,9,100,-5"/>
                    <x id="3" collision="-1" data="" frames="1" durations="0" autotile="1" autotileMerge=""/>
                  </tileset></r>)");
  auto set = resource<scene::Tileset>(g.load(), 9);
  ASSERT_TRUE(set);
  // The list is sized by the highest tile id plus one (3 + 1), not by across times down (2 by 1),
  // so ids 1 and 2 are empty slots.
  ASSERT_EQ(set->tiles->size(), 4u);
  EXPECT_FALSE((*set->tiles)[1]);
  EXPECT_FALSE((*set->tiles)[2]);
  // Tile durations come back floored to a multiple of 10: 25 becomes 20, 9 becomes 0 and -5
  // becomes -10, while 100 stays.
  EXPECT_EQ((*set->tiles)[0]->durations, (std::vector<int32_t>{20, 0, 100, -10}));
  // Tile 0 has no autotile attribute, so it gets no merge set at all.
  EXPECT_FALSE((*set->tiles)[0]->autotileMergeSet);
  // Tile 3 is read even though its element is named x rather than tile; its autotile flag gives it
  // a merge set.
  auto merge = (*set->tiles)[3]->autotileMergeSet;
  ASSERT_TRUE(merge);  // an empty merge list holds the single id 0
  EXPECT_EQ(merge->size(), 1u);
  EXPECT_TRUE(merge->exists(0));
  EXPECT_EQ(set->atlasID, 4);
  EXPECT_EQ(set->sID, "9,T");
}

TEST(BackgroundReader, KindsAndColours) {
  // With no frames and no motion, the reader makes a plain image background.
  auto still = readBackground("background", R"(<b dx="0.0" dy="0" xpf="1" ypf="1" numframes="0" repeats="false"/>)");
  EXPECT_EQ(still->classInfo().name(), "com.quentyl.models.background.ImageBackground");
  auto scrolling = readBackground(
      "background", R"(<b dx="0" dy="0.5" xpf="1" ypf="1" numframes="2" durations="100,150" repeats="true"/>)");
  // This element has two frames and a dy of 0.5, and is read as a scrolling background.
  auto s = std::dynamic_pointer_cast<background::ScrollingBackground>(scrolling);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->durations, (std::vector<int32_t>{100, 150}));  // background durations are not rounded
  // A dx that is not a number still yields a scrolling background, even with no frames.
  EXPECT_TRUE(std::dynamic_pointer_cast<background::ScrollingBackground>(
      readBackground("background", R"(<b dx="fast" dy="0" xpf="1" ypf="1" numframes="0" repeats="false"/>)")));

  auto transparent = std::dynamic_pointer_cast<background::ColorBackground>(
      readBackground("color-bg", R"(<c red="-1" green="20" blue="30"/>)"));
  // A red of -1 marks the colour transparent, whatever green and blue hold.
  EXPECT_EQ(transparent->bgColor, background::ColorBackground::TRANSPARENT);
  auto colour = std::dynamic_pointer_cast<background::ColorBackground>(
      readBackground("color-bg", R"(<c red="255" green="128" blue="0"/>)"));
  // Alpha comes out as FF, above red 255, green 128 and blue 0 as FF, 80 and 00.
  EXPECT_EQ(static_cast<uint32_t>(colour->bgColor), 0xFFFF8000u);
  auto grad = std::dynamic_pointer_cast<background::GradientBackground>(
      readBackground("grad-bg", R"(<g r1="-1" g1="0" b1="0" r2="0" g2="0" b2="255"/>)"));
  // In a gradient, -1 is not a transparent marker: r1 of -1 lands as FF in the red byte of the top
  // colour.
  EXPECT_EQ(static_cast<uint32_t>(grad->topColor), 0xFFFF0000u);
  EXPECT_EQ(static_cast<uint32_t>(grad->bottomColor), 0xFF0000FFu);
}

TEST(SoundReader, SoundsAndMusic) {
  MemoryGame g(testing_support::kMinimalGame,
               R"(<r><sound id="1" name="A" atlasID="2" stream="TRUE" loop="true" pan="-0.5" volume="0.8" type="MP3"/>
                     <music id="2" name="B" stream="true" loop="false" pan="0" volume="1" type="OGG"/></r>)");
  auto data = g.load();
  auto a = resource<Sound>(data, 1);
  ASSERT_TRUE(a);
  // The attribute says TRUE in capitals, which reads as false.
  EXPECT_FALSE(a->streaming);  // only "true" is true
  EXPECT_TRUE(a->looping);
  EXPECT_DOUBLE_EQ(a->panning, -0.5);
  EXPECT_EQ(a->atlasID, 2);
  // Sounds go under assets/sfx and music under assets/music, each file named by its resource id.
  EXPECT_EQ(a->path(), "assets/sfx/sound-1.aud");
  EXPECT_FALSE(a->src);  // no file in the fixture
  EXPECT_EQ(resource<Sound>(data, 2)->path(), "assets/music/sound-2.aud");
}

// One malformed resource element per case: the load fails with the element's text error.
TEST(ResourceReaders, MissingRequiredAttributesNameElementAndAttribute) {
  // Each case pairs one resource element with the exact text the load must throw for it.
  struct Case {
    const char* xml;
    const char* message;
  } cases[] = {
      {R"(<sound id="1" name="A" stream="true" loop="true" pan="0" volume="1"/>)", "sound is missing attribute type"},
      {R"(<tileset id="1" name="T" across="1" down="1" tw="8"/>)", "tileset is missing attribute th"},
      {R"(<tileset id="1" name="T" across="1" down="1" tw="8" th="8"><tile id="0" collision="0" data="" frames="0"/></tileset>)",
       "tile is missing attribute durations"},
      {R"(<background id="1" name="B" dx="0" dy="0" xpf="1" ypf="1" numframes="1" repeats="false"/>)",
       "background is missing attribute durations"},
      {R"(<sprite id="1" name="S" height="8"/>)", "sprite is missing attribute width"},
      {R"(<sprite id="1" name="S" width="8" height="8"><anim id="0" name="a" width="8" height="8" originx="0" originy="0"
           numframes="1" across="1" down="1" loop="true" sync="false"/></sprite>)",
       "anim is missing attribute durations"},
      {R"(<sprite id="1" name="S" width="8" height="8"><anim id="0" name="a" width="8" height="8" originx="0" originy="0"
           numframes="1" across="1" down="1" loop="true" sync="false" durations="0"><poly id="0" gid="0" sensor="false"
           data="4,0,0,8,0,8,8,0,8" density="1" fric="1"/></anim></sprite>)",
       "poly is missing attribute rest"},
      {R"(<actor id="1" name="A" fixedrot="true" bodytype="2" ldamp="0" adamp="0" fric="0" rest="0" mass="1" inertia="1"
           ignoreg="false" continuous="false" sprite="0" gid="0" physicsMode="0" ascale="true" pausable="true" eventsnippetid=""/>)",
       "actor is missing element snippets"},
      {R"(<actor id="1" name="A" fixedrot="true" bodytype="2" ldamp="0" adamp="0" fric="0" rest="0" mass="1" inertia="1"
           ignoreg="false" continuous="false" sprite="0" gid="0" physicsMode="0" ascale="true" pausable="true"><snippets/></actor>)",
       "actor is missing attribute eventsnippetid"},
      {R"(<font id="1"/>)", "font is missing attribute name"},
      {R"(<font name="F"/>)", "font is missing attribute id"},
  };
  for (auto& c : cases) {
    MemoryGame g(testing_support::kMinimalGame, std::string("<r>") + c.xml + "</r>");
    try {
      g.load();
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const rt::Error& e) {
      // The error carries a text value, which is compared whole with the expected message.
      EXPECT_TRUE(e.isText());
      EXPECT_EQ(e.value().toString(), c.message);
    }
  }
}

TEST(ResourceReaders, UnknownElementsAreNullAndNamesFileSprites) {
  MemoryGame g(
      testing_support::kMinimalGame,
      R"(<r><widget id="5" name="W"/><sprite id="6" name="Hero" width="8" height="8"/><font id="7" name="Hero"/>
                     <font id="7" name="Later"/></r>)");
  auto data = g.load();
  // An element of unknown kind still takes its id in the resources, with a null value, and its
  // name is not mapped.
  EXPECT_TRUE(data->resources->exists(5));
  EXPECT_TRUE(data->resources->get(5).isNull());
  EXPECT_FALSE(data->resourceMap->exists("W"));
  // A sprite's name is mapped with the Sprite_ prefix.
  EXPECT_TRUE(data->resourceMap->exists("Sprite_Hero"));
  EXPECT_EQ(resource<Resource>(data, 7)->name, "Later");  // the later element wins
  EXPECT_TRUE(data->resourceMap->exists("Later"));
}
