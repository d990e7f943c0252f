/*
 * Tests how sprite XML, read through MemoryGame, becomes Sprite and Animation resources, and how
 * SpriteReader turns shape tokens into Box2D fixtures and pixel hitboxes. Coordinates are taken
 * from the frame's top-left corner and made relative to the frame's centre. The expected numbers
 * show ten pixels to one physics unit: 8 pixels give 0.8, and 16 give 1.6. The tests also cover
 * how vertex order is checked, how wireframes close into edge loops and which shapes are dropped.
 * They check that frame counts are cut to the sheet and that outlines are split into convex
 * pieces.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/SpriteReader.h"
#include "engine/models/actor/Sprite.h"
#include "engine/physics/B2FixtureDef.h"
#include "support/MemoryAssets.h"
#include "support/TraceCapture.h"

using namespace com::quentyl;
using namespace com::quentyl::models::actor;
using io::SpriteReader;
using testing_support::MemoryGame;

namespace {

// Builds a document with sprite 4 holding animation 2. Attrs go on the sprite tag, extra
// attributes go on the anim tag, and shapes go inside the anim.
std::string sprite(const std::string& attrs, const std::string& shapes, const std::string& anim = "") {
  return R"(<r><sprite id="4" name="Hero" width="32" height="32" )" + attrs +
         R"(><anim id="2" name="Walk" width="64" height="32" originx="16" originy="16" numframes="2" across="2" down="1"
              loop="true" sync="false" durations="95,100,7" )" +
         anim + ">" + shapes + "</anim></sprite></r>";
}

// Only valid when the fixture's shape is a polygon, because the cast is not checked.
b2Vec2 vertex(const physics::B2FixtureDefPtr& def, int i) {
  return static_cast<b2PolygonShape*>(def->shape.get())->m_vertices[i];
}

}  // namespace

TEST(SpriteReader, SpriteAndAnimationFields) {
  MemoryGame g(testing_support::kMinimalGame, sprite("", ""));
  auto data = g.load();
  auto s = data->resources->get(4).as<Sprite>();
  ASSERT_TRUE(s);
  // The sprite has no defaultAnimation attribute here, so it reads as 0.
  EXPECT_EQ(s->defaultAnimation, 0);
  auto a = s->animations.at(2);
  EXPECT_EQ(a->animName, "Walk");
  EXPECT_EQ(a->parentID, 4);
  // Each duration is rounded down to a whole ten: 95 gives 90 and 7 gives 0. All three are kept,
  // even though numframes is 2.
  EXPECT_EQ(a->durations, (std::vector<int32_t>{90, 100, 0}));
  EXPECT_EQ(a->frameCount, 2);
  EXPECT_EQ(a->imageKey(), "4-2.png");
  EXPECT_TRUE(data->resourceMap->exists("Sprite_Hero"));
}

TEST(SpriteReader, CircleAndBoxInPhysicsUnitsAndHitboxes) {
  // Frames of 32 by 32: the 64-wide image has two across.
  MemoryGame g(testing_support::kMinimalGame,
               sprite(R"(defaultAnimation="2")",
                      R"(<circle id="0" gid="3" sensor="true" data="8,0,0" density="1" fric="0.5" rest="0.2"/>
                         <poly id="1" gid="-1000" sensor="false" data="4,0,0,16,0,16,16,0,16" density="2" fric="0" rest="0"/>
                         <poly id="2" gid="x" sensor="false" data="3,0,0,16,0,16,16" density="1" fric="0" rest="0"/>
                         <star id="3" gid="0" sensor="false" data="1" density="1" fric="0" rest="0"/>)"));
  auto a = g.load()->resources->get(4).as<Sprite>()->animations.at(2);
  auto& phys = a->physicsShapes;
  ASSERT_EQ(phys.size(), 4u);
  auto* circle = static_cast<b2CircleShape*>(phys.at(0)->shape.get());
  ASSERT_EQ(circle->m_type, b2Shape::e_circle);
  // The token 8 is the radius in pixels, and 8 / 10 gives 0.8.
  EXPECT_FLOAT_EQ(circle->m_radius, 0.8f);
  EXPECT_FLOAT_EQ(circle->m_p.x, -0.8f);  // centre (8, 8) in a 32 frame: 8 pixels left of the middle
  EXPECT_TRUE(phys.at(0)->isSensor);
  EXPECT_EQ(phys.at(0)->groupID, 3);
  EXPECT_DOUBLE_EQ(phys.at(0)->restitution, 0.2);
  auto box = phys.at(1);
  ASSERT_EQ(static_cast<b2PolygonShape*>(box->shape.get())->m_count, 4);
  // The box corner (0, 0), taken from the 32-pixel frame's middle at (16, 16), is at (-16, -16)
  // pixels, or -1.6 physics units.
  EXPECT_FLOAT_EQ(vertex(box, 0).x, -1.6f);
  EXPECT_FLOAT_EQ(vertex(box, 0).y, -1.6f);
  EXPECT_FLOAT_EQ(vertex(box, 1).x, 0.0f);
  EXPECT_FLOAT_EQ(vertex(box, 2).y, 0.0f);
  EXPECT_FLOAT_EQ(vertex(box, 3).x, -1.6f);
  // A gid that is not a number reads as 0.
  EXPECT_EQ(phys.at(2)->groupID, 0);
  EXPECT_TRUE(phys.at(2)->shape);   // a triangle is a fixture
  EXPECT_FALSE(phys.at(3)->shape);  // an unknown kind gives a fixture without a shape
  // Only the four-point polygon has a hitbox.
  ASSERT_EQ(a->simpleShapes.size(), 1u);
  // The hitbox is keyed by the shape's id and stays in pixels. It is solid because sensor is
  // false, and it keeps the gid of -1000.
  auto hit = a->simpleShapes.at(1);
  EXPECT_EQ(hit->_width, 16);
  EXPECT_EQ(hit->_height, 16);
  EXPECT_EQ(hit->_x, 0);
  EXPECT_TRUE(hit->solid);
  EXPECT_EQ(hit->groupID, -1000);
}

// Screen y points down, so the first list turns the wrong way. The call returns false and reverses
// it in place, which moves (16, 16) to the front.
TEST(SpriteReader, VertexDirection) {
  std::vector<b2Vec2> ccwOnScreen = {{0, 0}, {0, 16}, {16, 16}};
  EXPECT_FALSE(SpriteReader::EnsureCorrectVertexDirection(ccwOnScreen));
  EXPECT_EQ(ccwOnScreen[0].x, 16);
  std::vector<b2Vec2> clockwise = {{0, 0}, {16, 0}, {16, 16}};
  EXPECT_TRUE(SpriteReader::EnsureCorrectVertexDirection(clockwise));
  EXPECT_EQ(clockwise[1].x, 16);
  // Three collinear points pass the check.
  EXPECT_TRUE(SpriteReader::CheckVertexDirection({{0, 0}, {1, 1}, {2, 2}}));
}

TEST(SpriteReader, WireframeEdgesWrapAround) {
  // The first token is the point count. Points scale by ten, so 100 by 50 pixels gives a width of
  // 10 and a height of 5.
  auto w = SpriteReader::createShape("wireframe", {"4", "0", "0", "100", "0", "100", "50", "0", "50"});
  ASSERT_TRUE(w.isWireframe);
  ASSERT_EQ(w.edges.size(), 5u);
  EXPECT_DOUBLE_EQ(w.width, 10);
  EXPECT_DOUBLE_EQ(w.height, 5);
  // Four points give five edges: the fifth starts where the first starts, and this closes the
  // loop.
  EXPECT_EQ(w.edges[0]->m_vertex1, w.edges[4]->m_vertex1);
  EXPECT_EQ(w.edges[0]->m_vertex0, b2Vec2(0, 5));  // the last point
  EXPECT_EQ(w.edges[3]->m_vertex3, b2Vec2(10, 0));
  EXPECT_TRUE(SpriteReader::createShape("wireframe", {"0"}).edges.empty());
  // Edges to a point beyond a float's range are too long for Box2D's tree: none reach it.
  for (auto& e : SpriteReader::createShape("wireframe", {"3", "0", "0", "1e300", "0", "0", "50"}).edges)
    EXPECT_LT(std::fabs(e->m_vertex2.x), 1e6) << "an edge to the far point";
}

TEST(SpriteReader, ShapesBox2DCannotTakeAreDropped) {
  struct Case {
    const char* type;
    std::vector<std::string> tokens;
  } cases[] = {
      {"poly", {"2", "0", "0", "1", "1"}},                          // too few points
      {"poly", {"3", "0", "0", "10", "0", "20", "0"}},              // collinear
      {"poly", {"4", "0", "0", "10", "0", "0", "10", "10", "10"}},  // self-crossing
      {"poly", {"1000000000", "0", "0"}},                           // count beyond the points
      {"polyregion", {"3", "x", "0", "10", "0", "10", "10"}},       // no number
      {"circle", {"-4", "0", "0"}},
      {"circle", {"1e300", "0", "0"}},  // beyond a float
      {"poly", {"3", "0", "0", "1e300", "0", "0", "-1e300"}},
  };
  // Each case must come back with no shape, whatever the cause.
  for (auto& c : cases) EXPECT_FALSE(SpriteReader::createShape(c.type, c.tokens, 0, 0, 32, 32).shape) << c.tokens[0];
}

// A 64 by 96 sheet of 32 by 32 frames has 2 across by 3 down, which is 6 cells.
TEST(SpriteReader, AFrameCountBeyondTheSheetIsCutToItsCells) {
  const std::string xml =
      R"(<r><sprite id="4" name="Hero" width="32" height="32"><anim id="2" name="Walk" width="64" height="96" )"
      R"(originx="0" originy="0" numframes="2147483647" across="2" down="3" loop="true" sync="false" )"
      R"(durations="100"></anim></sprite></r>)";
  MemoryGame g(testing_support::kMinimalGame, xml);
  testing_support::TraceCapture traces;
  auto data = g.load();
  auto a = data->resources->get(4).as<Sprite>()->animations.at(2);
  EXPECT_EQ(a->frameCount, 6);
  EXPECT_TRUE(
      traces.contains("Sprite 4, animation 2: numframes 2147483647 is more than the 6 frames of its sheet; using 6"));
}

// Outlines Box2D cannot take whole become convex pieces of at most 8 vertices: a
// concave arrowhead, and a convex outline of twelve points (a straight run of points
// counts as one edge, so it takes more than 8 corners).
TEST(SpriteReader, ConcaveAndLargeOutlinesBecomePieces) {
  struct Case {
    std::vector<std::string> tokens;
    size_t pieces;
  } cases[] = {
      {{"4", "0", "0", "16", "8", "0", "16", "5", "8"}, 2},
      {{"12", "32", "16", "30", "24", "24", "30", "16", "32", "8", "30", "2", "24",
        "0",  "16", "2",  "8",  "8",  "2",  "16", "0",  "24", "2", "30", "8"},
       2},
  };
  for (auto& c : cases) {
    auto built = SpriteReader::createShape("poly", c.tokens, 0, 0, 32, 32);
    ASSERT_EQ(built.pieces.size(), c.pieces) << c.tokens[0];
    // The fixture's main shape is the first piece.
    EXPECT_EQ(built.shape, built.pieces.front());
    double area = 0;
    for (auto& piece : built.pieces) {
      auto& p = *static_cast<b2PolygonShape*>(piece.get());
      EXPECT_LE(p.m_count, b2_maxPolygonVertices);
      for (int i = 0; i < p.m_count; ++i) {
        b2Vec2 e1 = p.m_vertices[(i + 1) % p.m_count] - p.m_vertices[i];
        b2Vec2 e2 = p.m_vertices[(i + 2) % p.m_count] - p.m_vertices[(i + 1) % p.m_count];
        // A positive cross product for every pair of neighbouring edges means each piece is convex
        // and runs counter-clockwise.
        EXPECT_GT(b2Cross(e1, e2), 0) << "convex, counter-clockwise";
      }
      // Fan triangles from vertex 0 sum the piece's signed area.
      for (int i = 1; i + 1 < p.m_count; ++i)
        area += 0.5 * b2Cross(p.m_vertices[i] - p.m_vertices[0], p.m_vertices[i + 1] - p.m_vertices[0]);
    }
    EXPECT_GT(area, 0);
  }
  // The arrowhead's pieces cover its area: 16 * 16 / 2 less the notch of 16 * 5 / 2.
  auto arrow = SpriteReader::createShape("poly", cases[0].tokens, 0, 0, 32, 32);
  double area = 0;
  for (auto& piece : arrow.pieces) {
    auto& p = *static_cast<b2PolygonShape*>(piece.get());
    for (int i = 1; i + 1 < p.m_count; ++i)
      area += 0.5 * b2Cross(p.m_vertices[i] - p.m_vertices[0], p.m_vertices[i + 1] - p.m_vertices[0]);
  }
  // The outline (0,0), (16,8), (0,16), (5,8) covers 128 - 40 = 88 square pixels. Divided by 10
  // squared, this gives 0.88.
  EXPECT_NEAR(area, (128 - 40) / 100.0, 1e-4);
}
