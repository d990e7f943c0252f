// Reading a scene's document into its tables: placed actors, behaviour values and the
// event behaviour, layers and the background colour, and the atlas list.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Data.h"
#include "engine/behavior/BehaviorInstance.h"
#include "engine/models/GameModel.h"
#include "engine/models/Scene.h"
#include "engine/models/background/ColorBackground.h"
#include "engine/models/scene/ActorInstance.h"
#include "engine/models/scene/Layer.h"
#include "runtime/Error.h"
#include "support/MemoryAssets.h"
#include "support/SampleGame.h"
#include "support/TraceCapture.h"

using com::quentyl::models::Scene;
using com::quentyl::models::scene::ActorInstance;
using com::quentyl::models::scene::Layer;

namespace {

// These are the elements between actors and layers that load needs; a document without regions
// stops the load, as a test below shows.
constexpr const char* kEmptyParts = "<snippets/><joints/><regions/><terrainRegions/><terrain/>";

// Builds a 480 by 256 scene with 32-pixel tiles and a gravity y of 0.5. rootAttrs goes inside the
// scene tag, and rest goes between actors and layers.
std::string document(const std::string& rootAttrs, const std::string& actors, const std::string& layers,
                     const std::string& rest = kEmptyParts) {
  return R"(<scene depth="0" width="480" height="256" tilew="32" tileh="32" gravx="0" gravy="0.5" )" + rootAttrs +
         "><actors>" + actors + "</actors>" + rest + "<layers>" + layers + "</layers></scene>";
}

class SceneDocument : public ::testing::Test {
 protected:
  // Loads the sample game first, so that actor types such as 9001 and 9002 exist when placements
  // are read.
  SceneDocument() { sample_.load(); }
  // Registers the xml under the path a scene with this id reads, so a later call with the same id
  // overwrites the earlier document. It then builds a fresh Scene and loads it, and any rt::Error
  // from the load reaches the caller.
  std::shared_ptr<Scene> load(const std::string& xml, int32_t id = 7000) {
    overlay_.lib->files["assets/data/scene-" + std::to_string(id) + ".xml"] = xml;
    auto scene = std::make_shared<Scene>(id, "Test");
    scene->load();
    return scene;
  }
  // Placements are keyed by aid; the result is null when the aid is absent or the entry is not an
  // ActorInstance.
  std::shared_ptr<ActorInstance> placed(Scene& s, int32_t aid) { return s.actors->get(aid).as<ActorInstance>(); }

  testing_support::SampleGame sample_;
  // The sample game's files, with scene documents of the test's own in front of them.
  testing_support::DefaultOverlay overlay_;
};

}  // namespace

TEST_F(SceneDocument, ReadsPlacedActors) {
  testing_support::TraceCapture traces;
  auto s = load(document(
      "", R"(
      <a aid="1" x="10" y="20" sx="0" sy="3" z="0" a="90" group="3" id="9001" c="false"/>
      <a aid="2" x="10" y="20" sx="2" z="0" a="0" group="3" id="9001" c="false"/>
      <a aid="3" x="0" y="0" z="0" a="0" group="3" id="9001" c="false"/>
      <a aid="3" x="5" y="6" z="0" a="0" group="3" id="9002" c="false"/>
      <a aid="4" x="0" y="0" z="0" a="0" group="7" id="9101" c="false"/>
      <a aid="5" x="0" y="0" z="0" a="0" group="3" id="99999" c="false"/>
      <a aid="6" x="1" y="2" z="0" a="0" group="3" id="9001" c="true">
        <snippets><s id="9201" enabled="true"><p id="1" val="mine"/></s></snippets></a>)",
      R"(<layer id="0" name="L" order="0" scrollFactorX="1" scrollFactorY="1" opacity="100" blendMode="NORMAL"/>)"));
  auto a1 = placed(*s, 1), a2 = placed(*s, 2), a3 = placed(*s, 3), a4 = placed(*s, 4);
  ASSERT_TRUE(a1 && a2 && a3 && a4);
  EXPECT_EQ(a1->scaleX, 1);  // a scale of 0 makes both 1
  EXPECT_EQ(a1->scaleY, 1);
  EXPECT_EQ(a2->scaleX, 2);
  // A missing sy counts as 1, while the sx of 2 is kept.
  EXPECT_EQ(a2->scaleY, 1);
  EXPECT_EQ(a3->actorID, 9002);  // the later placement of an id wins
  EXPECT_EQ(a1->groupID, 4);     // the actor type's group replaces the placement's
  // Type 9101 leaves a placement with no actor type that keeps its own group 7, whereas type
  // 99999, below, drops the placement.
  EXPECT_EQ(a4->actorType, nullptr);
  EXPECT_EQ(a4->groupID, 7);
  // An actor type the game does not hold: the placement is left out, and said where.
  EXPECT_FALSE(s->actors->exists(5));
  EXPECT_TRUE(
      traces.contains("Skipped actor instance 5 of scene 7000 \"Test\" in assets/data/scene-7000.xml: its "
                      "actor type 99999 is not in the game data"));
  auto a6 = placed(*s, 6);
  ASSERT_TRUE(a6 && a6->behaviorValues);
  // Behaviour values are keyed by the snippet id as a string, then by the parameter id as a
  // string.
  EXPECT_EQ(a6->behaviorValues->get("9201").as<com::quentyl::behavior::BehaviorInstance>()->values->get("1").toString(),
            "mine");
  // A placement without snippets gets no table at all, not an empty one.
  EXPECT_EQ(a1->behaviorValues, nullptr);
}

TEST_F(SceneDocument, TheEventBehaviourIsAddedToTheBehaviourValues) {
  struct Case {
    const char* attr;
    int32_t eventID;
    bool added;
  } cases[] = {{R"(eventsnippetid="12")", 12, true},
               {R"(eventsnippetid="-1")", -1, false},
               {"", 0, false},
               {R"(eventsnippetid="")", 0, false}};
  const char* layer =
      R"(<layer id="0" name="L" order="0" scrollFactorX="1" scrollFactorY="1" opacity="100" blendMode="NORMAL"/>)";
  for (auto& c : cases) {
    // Every case loads under id 7000, overwriting the previous case's document.
    auto s = load(document(c.attr, "", layer));
    EXPECT_EQ(s->eventID, c.eventID) << c.attr;
    // Every case looks under "12", so the -1, missing and empty cases check that nothing was added
    // there.
    auto instance = s->behaviorValues->get("12").as<com::quentyl::behavior::BehaviorInstance>();
    EXPECT_EQ(instance != nullptr, c.added) << c.attr;
    if (instance) {
      // The event behaviour is added with no values of its own.
      EXPECT_TRUE(instance->values->empty());
    }
  }
}

TEST_F(SceneDocument, ReadsLayersAndTheBackgroundColour) {
  auto s = load(document("", "", R"(
      <color-bg red="1" green="2" blue="3"/>
      <layer id="0" name="Tiles" order="1" scrollFactorX="0.5" scrollFactorY="1" opacity="50" blendMode="ADD"/>
      <color-bg red="10" green="20" blue="30"/>
      <oddity id="5" name="x" order="2" scrollFactorX="1" scrollFactorY="1" opacity="100" blendMode="NORMAL"/>)"));
  auto bg = std::dynamic_pointer_cast<com::quentyl::models::background::ColorBackground>(s->colorBackground);
  ASSERT_TRUE(bg);
  // The later color-bg, 10, 20, 30, replaces the first, and is packed with full alpha.
  EXPECT_EQ(static_cast<uint32_t>(bg->bgColor), 0xFF0A141Eu);  // the later one
  // The unknown element, even though it carries layer attributes, adds no layer.
  EXPECT_EQ(s->layers->size(), 1u);
  auto layer = s->layers->get(0).as<Layer>();
  ASSERT_TRUE(layer);
  // An opacity of 50 becomes an alpha of 0.5.
  EXPECT_DOUBLE_EQ(layer->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(layer->scrollFactorX, 0.5);
  EXPECT_EQ(layer->tiles->blendName, "ADD");
  EXPECT_EQ(layer->tiles->numCols, 15);  // no tile file: an empty grid of the scene's size
  EXPECT_EQ(layer->tiles->numRows, 8);
  EXPECT_EQ(layer->tiles->name(), "Tiles");
  EXPECT_TRUE(s->retainsAtlases);  // no atlas element
  EXPECT_TRUE(s->atlases.empty());
  EXPECT_DOUBLE_EQ(s->gravityY, 0.5);

  // The same unknown element without blendMode makes the load throw.
  EXPECT_THROW(load(document(
                   "", "", R"(<oddity id="5" name="x" order="2" scrollFactorX="1" scrollFactorY="1" opacity="100"/>)")),
               rt::Error);
}

TEST_F(SceneDocument, AMissingRequiredElementStopsTheLoad) {
  try {
    // The rest part here leaves out regions, which stops the load.
    load(document("", "", "", "<snippets/><joints/><terrainRegions/><terrain/>"));
    FAIL() << "the regions element is required";
  } catch (const rt::Error& e) {
    // The missing element is named in the error's value.
    EXPECT_NE(e.value().toString().find("is missing element regions"), std::string::npos) << e.value().toString();
  }
}

TEST_F(SceneDocument, AtlasListsLeaveOutTheAtlasesOfEveryScene) {
  // In the cases, "3,,7" skips its empty entry, "True" with a capital counts as false, and empty
  // members give an empty list.
  struct Case {
    const char* element;
    bool retains;
    std::vector<int32_t> atlases;
  } cases[] = {
      {R"(<atlases retainAtlases="false" members="3,,7"/>)", false, {3, 7}},
      {R"(<atlases retainAtlases="false" members="0,2"/>)", false, {2}},  // atlas 0 serves every scene
      {R"(<atlases retainAtlases="True" members="2"/>)", false, {2}},
      {R"(<atlases retainAtlases="false" members=""/>)", false, {}},
      {R"(<atlases retainAtlases="true"/>)", true, {}},
  };
  for (auto& c : cases) {
    // The atlases element is appended after the required parts.
    auto s = load(document("", "", "", std::string(kEmptyParts) + c.element));
    EXPECT_EQ(s->retainsAtlases, c.retains) << c.element;
    EXPECT_EQ(s->atlases, c.atlases) << c.element;
  }
}

TEST_F(SceneDocument, UnloadDropsTheTablesAndALaterLoadRebuildsThem) {
  auto s = load(document(
      R"(eventsnippetid="12")", R"(<a aid="1" x="1" y="2" z="0" a="0" group="3" id="9001" c="false"/>)",
      R"(<layer id="0" name="L" order="0" scrollFactorX="1" scrollFactorY="1" opacity="100" blendMode="NORMAL"/>)"));
  // unload drops the tables but keeps what the constructor and the root set, such as the id and
  // the width.
  s->unload();
  EXPECT_EQ(s->layers, nullptr);
  EXPECT_EQ(s->actors, nullptr);
  EXPECT_EQ(s->behaviorValues, nullptr);
  EXPECT_EQ(s->getID(), 7000);
  EXPECT_EQ(s->sceneWidth, 480);
  // The document is still registered, so a second load rebuilds the tables from it.
  s->load();
  EXPECT_EQ(s->actors->size(), 1u);
  EXPECT_EQ(s->layers->size(), 1u);
  EXPECT_TRUE(s->animatedTiles->empty());
}

// A scene the scene list names but whose document is not there is reported as missing,
// with the file's name; a document that is there but broken as malformed.
TEST_F(SceneDocument, AMissingDocumentIsReportedAsMissing) {
  // Returns the error's text, or an empty string when the load succeeds.
  auto error = [](Scene& s) {
    try {
      s.load();
    } catch (const rt::Error& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  Scene absent(7001, "Absent");
  // No document was ever registered for id 7001.
  EXPECT_EQ(error(absent), "Missing file assets/data/scene-7001.xml: it is not in the asset manifest");
  // An unfinished tag cannot be parsed.
  overlay_.lib->files["assets/data/scene-7002.xml"] = "<scene";
  Scene broken(7002, "Broken");
  // rfind at position 0 tests that the message starts with this prefix.
  EXPECT_EQ(error(broken).rfind("XML parse error in assets/data/scene-7002.xml: ", 0), 0u) << error(broken);
}

TEST_F(SceneDocument, ATileSizeOfZeroIsADataError) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(tilew="0" tileh="32")", "0 by 32"},
      {R"(tilew="32" tileh="0")", "32 by 0"},
      {R"(tilew="-8" tileh="32")", "-8 by 32"},
  };
  for (const auto& [attrs, size] : cases) {
    std::string xml = document("", "", "");
    // 21 is the length of the text replaced, tilew="32" tileh="32".
    xml.replace(xml.find(R"(tilew="32" tileh="32")"), 21, attrs);
    std::string error;
    try {
      load(xml, 7003);
    } catch (const rt::Error& e) {
      error = e.what();
    }
    // The message gives the id, the path and both sizes as written, so a negative width is
    // reported as -8.
    EXPECT_EQ(
        error,
        std::string("Scene 7003 (assets/data/scene-7003.xml): the tile width and height must be above 0, not ") + size)
        << attrs;
  }
}
