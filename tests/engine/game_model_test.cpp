/*
 * Checks how an XML game description becomes the game model: atlases, group collision pairs, game
 * attributes, collision shapes, autotile formats and scenes. Each test builds a game in memory
 * with the helpers below, loads it, and reads the result from GameModel::get. Parse errors such as
 * a missing width surface at that call. The collision map and its queries are static members of
 * GameModel.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/models/GameModel.h"
#include "platform/xml/XmlDocument.h"
#include "runtime/List.h"
#include "support/MemoryAssets.h"

using namespace com::quentyl;
using namespace com::quentyl::models;
using testing_support::MemoryGame;

namespace {

// Wraps the inner XML in a game root with a fixed size and scale. rootExtra is inserted inside the
// opening tag, so it must be attribute text.
std::string game(const std::string& inner, const std::string& rootExtra = "") {
  return R"(<game name="T" width="480" height="270" awidth="480" aheight="270" scale="1" )" + rootExtra + ">" + inner +
         "</game>";
}
std::string withParts(const std::string& atlases, const std::string& groups = "", const std::string& cgroups = "",
                      const std::string& attributes = "", const std::string& collisions = "",
                      const std::string& autotiles = "") {
  // Every section is present in a fixed order, and each is empty when its argument is empty.
  return game("<collisions>" + collisions + "</collisions><atlases>" + atlases + "</atlases><autotileFormats>" +
              autotiles + "</autotileFormats><groups>" + groups + "</groups><cgroups>" + cgroups +
              "</cgroups><attributes>" + attributes + "</attributes>");
}

// Loading comes first; GameModel::get then returns the parsed model, and it is here rather than in
// load that parse errors are raised.
GameModelPtr model(MemoryGame& g) {
  g.load();
  return GameModel::get();
}

}  // namespace

TEST(GameModel, AtlasMembersDropThePieceAfterTheLastComma) {
  struct Case {
    const char* members;
    std::vector<int32_t> expected;
  } cases[] = {{"12,15,40,", {12, 15, 40}}, {"12,15,40", {12, 15}}, {"", {}}, {",", {0}}};
  for (auto& c : cases) {
    MemoryGame g(withParts(std::string(R"(<atlas id="3" name="A" start="false" members=")") + c.members + R"("/>)"));
    EXPECT_EQ(model(g)->atlas(3)->members, c.expected) << c.members;
  }
}

TEST(GameModel, AtlasFlagComesFromAllScenesElseStart) {
  MemoryGame g(withParts(R"(<atlas id="1" name="A" members="" allScenes="true" start="false"/>
                            <atlas id="2" name="B" members="" start="true"/>
                            <atlas id="3" name="C" members="" start="True"/>)"));
  auto m = model(g);
  EXPECT_TRUE(m->atlas(1)->active);
  EXPECT_TRUE(m->atlas(2)->allScenes);
  // start is matched case by case, so "True" leaves atlas 3 inactive; allScenes true makes atlas 1
  // active despite start false.
  EXPECT_FALSE(m->atlas(3)->active);
}

TEST(GameModel, CollisionMatrixAndLists) {
  MemoryGame g(
      withParts("", R"(<group id="5" name="Doors"/>)", R"(<p g1="1" g2="4"/><p g1="1" g2="4"/><p g1="2" g2="9"/>)"));
  auto m = model(g);
  // Size 6 covers ids 0 to 5, with group 5 the largest declared. The repeated 1,4 pair is listed
  // twice in each direction.
  ASSERT_EQ(GameModel::collisionMap.size(), 6);
  EXPECT_TRUE(GameModel::collides(1, 4));
  EXPECT_TRUE(GameModel::collides(4, 1));
  EXPECT_FALSE(GameModel::collides(1, 2));
  EXPECT_EQ(m->groupsCollidesWith[1], (std::vector<int32_t>{4, 4}));
  EXPECT_EQ(m->groupsCollidesWith[4], (std::vector<int32_t>{1, 1}));
  // Group 9 has no cell: the pair is listed but marks nothing.
  EXPECT_EQ(m->groupsCollidesWith[9], (std::vector<int32_t>{2}));
  EXPECT_FALSE(GameModel::collides(2, 9));
  // Declared groups come first, then the five built-in ones.
  ASSERT_EQ(m->groups.size(), 6u);
  // Index 0 holds the declared group, so the five built-in groups fill 1 to 5, starting with the
  // region group.
  EXPECT_EQ(m->groups[1]->ID, GameModel::REGION_ID);
  EXPECT_EQ(m->groups[5]->name, "Actors");
}

// Large group ids get their cells like small ones, at the cost of their pairs only (a
// table as wide as the largest id took half a gigabyte for the id 65535).
TEST(GameModel, LargeGroupIdsCollideByTheirPairs) {
  MemoryGame g(withParts("", R"(<group id="65535" name="Far"/><group id="2147483647" name="Farthest"/>)",
                         R"(<p g1="65535" g2="0"/><p g1="2147483647" g2="65535"/><p g1="70" g2="70"/>)"));
  model(g);
  EXPECT_EQ(GameModel::collisionMap.size(), int64_t{2147483647} + 1);
  EXPECT_TRUE(GameModel::collides(65535, 0));
  EXPECT_TRUE(GameModel::collides(0, 65535));
  EXPECT_TRUE(GameModel::collides(2147483647, 65535));
  EXPECT_TRUE(GameModel::collides(65535, 2147483647));
  EXPECT_TRUE(GameModel::collides(70, 70));
  // A group is not paired with itself unless a pair names it twice, as 70,70 does.
  EXPECT_FALSE(GameModel::collides(65535, 65535));
  EXPECT_FALSE(GameModel::collides(65534, 0));
  // A negative id reads as no collision.
  EXPECT_FALSE(GameModel::collides(-5, 0));
  // The five cells are 65535 with 0 both ways, 2147483647 with 65535 both ways, and 70 with itself
  // once.
  EXPECT_EQ(GameModel::collisionMap.cellsSet(), 5u);
}

TEST(GameModel, WithoutPhysicsEveryGroupPairsWithRegions) {
  // NO_PHYSICS is a static flag, so it is set only around the load and reset before any assertion
  // can fail.
  Engine::NO_PHYSICS = true;
  MemoryGame g(withParts(""));
  auto m = model(g);
  Engine::NO_PHYSICS = false;
  ASSERT_EQ(GameModel::collisionMap.size(), 4);
  EXPECT_EQ(GameModel::collisionMap.cellsSet(), 0u);
  // Without physics the region group -2 is listed with itself twice and with groups 0 to 3, yet no
  // cell of the map is set.
  EXPECT_EQ(m->groupsCollidesWith[-2], (std::vector<int32_t>{-2, -2, 0, 1, 2, 3}));
}

TEST(GameModel, GameAttributesByElementName) {
  MemoryGame g(withParts("", "", "",
                         R"(<number name="N" value="3"/><text name="S" value="hi"/><bool name="B1" value="True"/>
                            <boolean name="B2" value="true"/><list name="L"><i order="0" value="a"/><i order="2" value="c"/>
                            <i order="-1" value="x"/></list><map name="M"><i key="k" value="5"/></map><odd name="O" value="1"/>)"));
  auto a = model(g)->gameAttributes;
  // A number element reads as a float, and a boolean is set only by the lowercase true.
  ASSERT_TRUE(a->get("N").isFloat());
  EXPECT_EQ(a->get("N").floatValue(), 3.0);
  EXPECT_EQ(a->get("S").str(), "hi");
  EXPECT_FALSE(a->get("B1").boolValue());
  EXPECT_TRUE(a->get("B2").boolValue());
  auto list = a->get("L").list();
  // List entries are placed by their order: orders 0 and 2 give length 3 with a null at 1, and
  // order -1 is not stored.
  ASSERT_EQ(list->length(), 3);
  EXPECT_TRUE(list->get(1).isNull());
  EXPECT_EQ(list->get(2).str(), "c");
  EXPECT_EQ(a->get("M").stringMap()->get("k").str(), "5");  // entries stay texts
  // An element with an unknown name adds no attribute.
  EXPECT_FALSE(a->exists("O"));
}

TEST(GameModel, DefaultSceneIsOptionalButWidthIsNot) {
  {
    MemoryGame g(withParts(""));
    // Without a default scene attribute the id is 0.
    EXPECT_EQ(model(g)->defaultSceneID, 0);
  }
  {
    MemoryGame g(R"(<game name="T" height="270" awidth="480" aheight="270" scale="1"/>)");
    g.load();
    try {
      GameModel::get();
      FAIL();
    } catch (const rt::Error& e) {
      EXPECT_EQ(e.value().toString(), "game is missing attribute width");
    }
  }
}

TEST(GameModel, ShapesAreScaledAndTurnedCounterClockwise) {
  MemoryGame g(withParts("", "", "", "", R"(<s id="7" pts="0,0#10,0#10,10"/><s id="8" pts="0,0#0,10#10,10"/>)"));
  auto m = model(g);
  auto s7 = m->shapes.at(7);
  // Each x,y pair separated by # becomes one vertex, and the coordinate 10 is stored as 31.0.
  ASSERT_EQ(s7->m_count, 3);
  EXPECT_FLOAT_EQ(s7->m_vertices[1].x, 31.0f);
  EXPECT_FLOAT_EQ(s7->m_vertices[2].y, 31.0f);
  // Clockwise on the screen: reversed.
  auto s8 = m->shapes.at(8);
  // Shape 8's points run clockwise on the screen, so they are reversed and 10,10 becomes the first
  // vertex.
  EXPECT_FLOAT_EQ(s8->m_vertices[0].x, 31.0f);
  EXPECT_FLOAT_EQ(s8->m_vertices[0].y, 31.0f);
}

TEST(GameModel, AutotileFlagsAssignEntriesAndRanges) {
  MemoryGame g(withParts("", "", "", "", "",
                         R"(<f name="W" id="1" across="4" down="4"><c corners="0,0 1,0 0,1 1,1" flag="0,4-6"/>
                            <c corners="2,2 3,2" flag="300,250-999999999"/></f>)"));
  auto f = model(g)->autotileFormats.at(1);
  // Variants in order of first appearance: the first corners (flags 0, 4 to 6), the
  // flags no entry names, and the second corners (250 to 255; values past 255 are not
  // kept).
  ASSERT_EQ(f->autotileArrayLength, 3);
  ASSERT_EQ(f->animCorners.size(), 3u);
  EXPECT_EQ(f->animCorners[0]->tr.x, 1);
  EXPECT_FALSE(f->animCorners[1]);
  EXPECT_EQ(f->animCorners[2]->tl.x, 2);
  EXPECT_EQ(f->animCorners[2]->bl.x, 0);  // a missing point reads as 0,0
  // Flags 0 and 4 map to the first variant, 1 and 249 to the empty one, and 250 to the second
  // corners.
  EXPECT_EQ(f->animIndex[0], 0);
  EXPECT_EQ(f->animIndex[4], 0);
  EXPECT_EQ(f->animIndex[1], 1);
  EXPECT_EQ(f->animIndex[249], 1);
  EXPECT_EQ(f->animIndex[250], 2);
  EXPECT_EQ(f->defaultAnimationIndex, 2);
}

TEST(GameModel, ScenesReadOnceAndReleaseTheSource) {
  MemoryGame g(withParts(""), "<resources/>", "<behaviors/>",
               R"(<scenes><s id="61" name="Intro"/><s id="61" name="Again"/><s id="5" name="Five"/></scenes>)");
  auto m = model(g);
  m->loadScenes();
  ASSERT_EQ(m->scenes.size(), 2u);
  // The second scene with id 61 replaces the first, so two scenes remain and 61 is named Again.
  EXPECT_EQ(m->scenes.at(61)->name, "Again");
  // The scene list source is dropped once it has been read.
  EXPECT_FALSE(Data::get()->sceneListXML);
  m->loadScenes();  // nothing left to read: the scenes stay
  EXPECT_EQ(m->scenes.size(), 2u);
}
