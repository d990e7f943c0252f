// Reading a scene's regions, terrain regions, terrain outlines and joints from its
// document, with physics and without.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/RegionDef.h"
#include "engine/models/scene/TerrainDef.h"
#include "engine/models/scene/Wireframe.h"
#include "engine/physics/B2JointDef.h"
#include "engine/physics/B2PolygonShape.h"
#include "engine/physics/B2Shape.h"
#include "platform/xml/XmlDocument.h"
#include "runtime/Error.h"
#include "support/TraceCapture.h"

using com::quentyl::Engine;
using com::quentyl::models::Scene;
using com::quentyl::physics::B2JointDef;

namespace {

std::vector<platform::XmlElement> children(const platform::XmlDocument& doc) { return doc.root().children(); }

// Casts without a type check, so it is only given shapes the test expects to be boxes or polygons;
// the reference is good only while the shared pointer passed in holds the shape.
const b2PolygonShape& polygon(const std::shared_ptr<b2Shape>& s) { return *static_cast<b2PolygonShape*>(s.get()); }

// Without physics for the scope.
struct NoPhysics {
  // Engine::NO_PHYSICS is a static that every test shares, so the destructor sets it back to false
  // and later tests get physics again.
  NoPhysics() { Engine::NO_PHYSICS = true; }
  ~NoPhysics() { Engine::NO_PHYSICS = false; }
};

}  // namespace

TEST(SceneAreas, RegionsWithAndWithoutPhysics) {
  // Each pts list gives the point count first, then x,y pairs: the L outline has 6 points and is
  // concave.
  auto doc = platform::XmlDocument::parse(R"(<regions>
      <region type="box" id="3" name="Box" x="100" y="50" w="40" h="20"/>
      <region type="poly" id="4" name="NoPoints" x="0" y="0" w="40" h="20"/>
      <region type="circle" id="5" name="Round" x="10" y="10" rad="15"/>
      <region type="poly" id="6" name="L" x="0" y="0" w="60" h="40" pts="6,0,0,60,0,60,16,20,16,20,40,0,40"/>
      <region type="box" id="3" name="Again" x="0" y="0" w="10" h="10"/>
    </regions>)");
  Scene scene;
  auto regions = scene.readRegions(children(doc));
  // Five elements hold only four ids, because the second region with id 3 overwrites the first one
  // in the table.
  ASSERT_EQ(regions->size(), 4u);
  auto again = regions->get(3).as<com::quentyl::models::scene::RegionDef>();
  EXPECT_EQ(again->name, "Again") << "a later id replaces an earlier one";
  // readRegion reads a single element and puts it in no table, so the duplicate id does not matter
  // here.
  auto box = scene.readRegion(children(doc)[0]);
  // Places are divided by 10 into physics units, so x 100 becomes 10 and y 50 becomes 5.
  EXPECT_DOUBLE_EQ(box->x, 10);
  EXPECT_DOUBLE_EQ(box->y, 5);
  ASSERT_EQ(box->shapes.size(), 1u);
  // A 40 by 20 box has half extents of 20 and 10 pixels, which puts its vertex 2 at (2, 1) in
  // physics units.
  EXPECT_FLOAT_EQ(polygon(box->shape).m_vertices[2].x, 2);
  EXPECT_FLOAT_EQ(polygon(box->shape).m_vertices[2].y, 1);
  auto noPoints = scene.readRegion(children(doc)[1]);
  // A polygon region without pts falls back to a box of its w and h, so it gets the same corner,
  // (2, 1).
  EXPECT_FLOAT_EQ(polygon(noPoints->shape).m_vertices[2].x, 2) << "a box in place of the polygon";
  auto round = scene.readRegion(children(doc)[2]);
  // A radius of 15 pixels becomes 1.5 in physics units.
  EXPECT_FLOAT_EQ(round->shape->m_radius, 1.5f);
  auto l = scene.readRegion(children(doc)[3]);
  EXPECT_GE(l->shapes.size(), 2u) << "a concave outline in convex pieces";

  // From here to the end of the test, physics is off.
  NoPhysics off;
  auto simple = scene.readRegion(children(doc)[0]);
  // With physics off there is no Box2D shape, but the place is still converted, and simpleBounds
  // keeps the size in pixels.
  EXPECT_TRUE(simple->shapes.empty());
  EXPECT_DOUBLE_EQ(simple->x, 10);
  ASSERT_TRUE(simple->simpleBounds);
  EXPECT_DOUBLE_EQ(simple->simpleBounds->width, 40);
  EXPECT_DOUBLE_EQ(simple->simpleBounds->height, 20);
  // A circle of radius 15 gets bounds 30 wide, its diameter in pixels.
  EXPECT_DOUBLE_EQ(scene.readRegion(children(doc)[2])->simpleBounds->width, 30);
}

TEST(SceneAreas, TerrainRegionsAndOutlines) {
  auto doc = platform::XmlDocument::parse(R"(<terrainRegions>
      <terrainRegion type="box" id="0" name="Floor" group="4" x="0" y="100" r="255" g="128" b="0" w="200" h="10"/>
      <terrainRegion type="poly" id="1" name="U" group="1" x="0" y="0" r="0" g="0" b="0" w="40" h="40"
          pts="8,0,0,8,0,8,32,32,32,32,0,40,0,40,40,0,40"/>
      <terrainRegion type="poly" id="2" name="NoPoints" group="1" x="0" y="0" r="0" g="0" b="0" w="40" h="40"/>
    </terrainRegions>)");
  Scene scene;
  auto floor = scene.readTerrainRegion(children(doc)[0]);
  // r 255, g 128 and b 0 are packed into one RGB value.
  EXPECT_EQ(floor->fillColor, 0xFF8000);
  EXPECT_EQ(floor->groupID, 4);
  // y 100 becomes 10 here, just as it does for regions.
  EXPECT_DOUBLE_EQ(floor->y, 10);
  auto u = scene.readTerrainRegion(children(doc)[1]);
  // The U outline has eight points with a notch, so it needs at least three convex pieces.
  EXPECT_GE(u->shapes.size(), 3u);
  // Unlike a region, a polygon terrain region without pts throws rather than falling back to a
  // box.
  EXPECT_THROW(scene.readTerrainRegion(children(doc)[2]), rt::Error) << "a polygon terrain needs its points";

  // The second outline gives a count of 0 and no points.
  auto outlines = platform::XmlDocument::parse(R"(<terrain>
      <wireframe x="20" y="30" pts="3,0,0,30,0,15,20"/>
      <wireframe x="0" y="0" pts="0"/>
    </terrain>)");
  auto list = scene.readWireframes(children(outlines));
  ASSERT_EQ(list->length(), 2);
  auto w = list->get(0).as<com::quentyl::models::scene::Wireframe>();
  // x 20 becomes 2; the points span 0..30 across and 0..20 down, which gives a width of 3 and a
  // height of 2.
  EXPECT_DOUBLE_EQ(w->x, 2);
  EXPECT_DOUBLE_EQ(w->width, 3);
  EXPECT_DOUBLE_EQ(w->height, 2);
  // The shape list holds four entries for this three-point outline and none for the empty one.
  EXPECT_EQ(w->shape.list()->length(), 4);
  EXPECT_EQ(list->get(1).as<com::quentyl::models::scene::Wireframe>()->shape.list()->length(), 0);
  NoPhysics off;
  // With physics off, readWireframes returns an empty list, even for the outline that has points.
  EXPECT_EQ(scene.readWireframes(children(outlines))->length(), 0);
}

// A shape Box2D cannot take (a box without width, one beyond the world's range) is left
// out, and its trace says which region of which scene it belongs to.
TEST(SceneAreas, RefusedShapesNameTheirRegionAndScene) {
  // Door is a box of zero width, Sky is 4e12 pixels wide, and the terrain Floor has zero height.
  auto doc = platform::XmlDocument::parse(R"(<scene><regions>
      <region type="box" id="3" name="Door" x="100" y="50" w="0" h="20"/>
      <region type="box" id="4" name="Sky" x="0" y="0" w="4e12" h="20"/>
    </regions>
    <terrainRegions>
      <terrainRegion type="box" id="7" name="Floor" group="1" x="0" y="0" r="0" g="0" b="0" w="20" h="0"/>
    </terrainRegions></scene>)");
  // The scene's id and name go into each trace, along with the document path built from the id.
  Scene scene(21, "Scene_Hall01");
  // Only traces written from here on are captured.
  testing_support::TraceCapture traces;
  auto regions = scene.readRegions(doc.root().child("regions").children());
  // A refused shape leaves its region in the table with an empty shape list.
  EXPECT_TRUE(regions->get(3).as<com::quentyl::models::scene::RegionDef>()->shapes.empty());
  EXPECT_TRUE(regions->get(4).as<com::quentyl::models::scene::RegionDef>()->shapes.empty());
  EXPECT_TRUE(scene.readTerrainRegions(doc.root().child("terrainRegions").children())
                  ->get(7)
                  .as<com::quentyl::models::scene::TerrainDef>()
                  ->shapes.empty());
  // Each of the three refused boxes is reported as a 4-vertex polygon, whatever made it fail.
  const std::string refused =
      "Skipped a polygon shape of 4 vertices that is not a convex counter-clockwise polygon of 3 to 8 distinct points";
  EXPECT_EQ(traces.messages(),
            (std::vector<std::string>{
                refused + " (region 3 \"Door\" of scene 21 \"Scene_Hall01\" in assets/data/scene-21.xml)",
                refused + " (region 4 \"Sky\" of scene 21 \"Scene_Hall01\" in assets/data/scene-21.xml)",
                refused + " (terrain region 7 \"Floor\" of scene 21 \"Scene_Hall01\" in assets/data/scene-21.xml)"}));
  // Shapes built outside a scene's reading say nothing more.
  traces.clear();
  // A box built directly, outside any scene's reading, gives the message without the region and
  // scene suffix.
  com::quentyl::physics::B2PolygonShape::asBox(0, 1);
  EXPECT_EQ(traces.messages(), std::vector<std::string>{refused});
}

// A polygon region whose points enclose nothing (too few, or all on one line) has no
// shape, and its trace says which region of which scene it is; a triangle is kept
// without a word.
TEST(SceneAreas, PolygonRegionsWithoutAreaNameTheirRegionAndScene) {
  // Each case holds a pts list, the shape count expected, and the trace expected, or nullptr when
  // none should appear.
  struct Case {
    const char* pts;
    size_t shapes;
    const char* trace;
  } cases[] = {
      {"2,0,0,40,40", 0, "Skipped a polygon outline of 2 points that has no area"},
      {"1,20,20", 0, "Skipped a polygon outline of 1 point that has no area"},
      {"3,0,0,20,20,40,40", 0, "Skipped a polygon outline of 3 points that has no area"},
      {"3,0,0,40,0,20,30", 1, nullptr},
  };
  // This suffix is appended to each case's trace.
  const std::string where = " (region 5 \"Latch\" of scene 21 \"Scene_Hall01\" in assets/data/scene-21.xml)";
  // Each case builds its own document, scene and capture, so traces from one case do not carry
  // into the next.
  for (const auto& c : cases) {
    // The case's pts text is spliced into the pts attribute of region 5.
    auto doc = platform::XmlDocument::parse(
        std::string(R"(<scene><regions><region type="poly" id="5" name="Latch" x="0" y="0" w="40" h="40" pts=")") +
        c.pts + R"("/></regions></scene>)");
    Scene scene(21, "Scene_Hall01");
    testing_support::TraceCapture traces;
    auto regions = scene.readRegions(doc.root().child("regions").children());
    auto region = regions->get(5).as<com::quentyl::models::scene::RegionDef>();
    // The region stays in the table even when its outline is refused.
    ASSERT_TRUE(region) << c.pts << ": the region stays, without a shape";
    EXPECT_EQ(region->shapes.size(), c.shapes) << c.pts;
    // A nullptr trace means no messages at all. The triangle (0,0), (40,0), (20,30) has area and
    // gets one shape.
    EXPECT_EQ(traces.messages(), c.trace ? std::vector<std::string>{c.trace + where} : std::vector<std::string>{})
        << c.pts;
  }
  // Terrain regions share the reading and say the same.
  auto terrain = platform::XmlDocument::parse(R"(<terrainRegions>
      <terrainRegion type="poly" id="7" name="Ledge" group="1" x="0" y="0" r="0" g="0" b="0" w="40" h="40"
          pts="3,0,0,20,20,40,40"/></terrainRegions>)");
  // The same collinear points as a terrain region give the same message, but the suffix says
  // "terrain region".
  Scene scene(21, "Scene_Hall01");
  testing_support::TraceCapture traces;
  EXPECT_TRUE(scene.readTerrainRegion(children(terrain)[0])->shapes.empty());
  EXPECT_EQ(traces.messages(), std::vector<std::string>{"Skipped a polygon outline of 3 points that has no area "
                                                        "(terrain region 7 \"Ledge\" of scene 21 \"Scene_Hall01\" in "
                                                        "assets/data/scene-21.xml)"});
}

TEST(SceneAreas, JointDefinitions) {
  auto doc = platform::XmlDocument::parse(R"(<joints>
      <STICK_JOINT id="0" a1="4" a2="5" collide="true" damping="0.5" freq="4"/>
      <HINGE_JOINT id="1" a1="4" a2="-1" collide="false" limit="true" motor="true" lower="-1" upper="1" torque="10" speed="2"/>
      <SLIDING_JOINT id="2" a1="5" a2="-1" collide="false" limit="false" motor="false" lower="0" upper="30" force="3" speed="1" x="0" y="5"/>
      <ROPE_JOINT id="3" a1="4" a2="5" collide="false"/>
    </joints>)");
  Scene scene;
  testing_support::TraceCapture traces;
  auto joints = scene.readJoints(children(doc));
  // There are four elements but only three joints, because ROPE_JOINT is not supported and is
  // traced and left out.
  ASSERT_EQ(joints->size(), 3u);
  EXPECT_FALSE(joints->exists(3));
  EXPECT_TRUE(traces.contains("Error: unsuppported joint type: ROPE_JOINT"));
  auto stick = joints->get(0).as<B2JointDef>();
  // A STICK_JOINT becomes a DISTANCE joint, and its a1 and a2 become actor1 and actor2.
  EXPECT_EQ(stick->type, B2JointDef::DISTANCE);
  EXPECT_EQ(stick->actor1, 4);
  EXPECT_EQ(stick->actor2, 5);
  EXPECT_TRUE(stick->collideConnected);
  // The damping and freq values pass through unchanged.
  EXPECT_DOUBLE_EQ(stick->dampingRatio, 0.5);
  EXPECT_DOUBLE_EQ(stick->frequencyHz, 4);
  auto hinge = joints->get(1).as<B2JointDef>();
  // A HINGE_JOINT becomes REVOLUTE; an a2 of -1 is accepted.
  EXPECT_EQ(hinge->type, B2JointDef::REVOLUTE);
  EXPECT_TRUE(hinge->enableLimit && hinge->enableMotor);
  EXPECT_DOUBLE_EQ(hinge->maxMotorTorque, 10);
  EXPECT_DOUBLE_EQ(hinge->motorSpeed, 2);
  auto slide = joints->get(2).as<B2JointDef>();
  // A SLIDING_JOINT becomes a LINE joint, and its x and y attributes give the axis.
  EXPECT_EQ(slide->type, B2JointDef::LINE);
  EXPECT_DOUBLE_EQ(slide->upper, 30);
  EXPECT_DOUBLE_EQ(slide->maxMotorForce, 3);
  EXPECT_DOUBLE_EQ(slide->axisY, 5);
}
