// The readers of a scene's physics geometry and links: regions and terrain regions
// (boxes, circles and polygons, decomposed into convex pieces), terrain outlines
// (edges) and joint definitions. Every shape goes through the game data's shape
// builder, so nothing that Box2D would abort on gets into a definition.

#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/io/DataValues.h"
#include "engine/io/SpriteReader.h"
#include "engine/models/Scene.h"
#include "engine/models/scene/RegionDef.h"
#include "engine/models/scene/TerrainDef.h"
#include "engine/models/scene/Wireframe.h"
#include "engine/physics/B2JointDef.h"
#include "engine/physics/B2PolygonShape.h"
#include "engine/physics/B2Shape.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/ShapeSource.h"
#include "engine/utils/PolyDecompBayazit.h"
#include "platform/geom/Rectangle.h"
#include "runtime/Trace.h"

namespace com::quentyl::models {

using io::DataValues;
using platform::XmlElement;

namespace {

double real(const XmlElement& xml, std::string_view name) { return DataValues::realAttribute(xml, name); }
double physical(double pixels) { return Engine::toPhysicalUnits(pixels); }

// The points of a point list: the count (read as a real), then x, y pairs; points are
// taken while their index is below the count and their coordinates are there.
std::vector<platform::PointPtr> pointsOf(const std::string& text) {
  // Example: "3 0 0 10 0 0 10" gives three points. "3 0 0 10" gives one point, because the second
  // pair is incomplete. A count of 2.5 takes up to three points, since k runs 0, 1, 2.
  auto tokens = DataValues::splitList(text);
  std::vector<platform::PointPtr> points;
  const double count = tokens.empty() ? 0 : DataValues::toReal(tokens[0]);
  for (size_t k = 0; k < count && 2 * k + 2 < tokens.size(); ++k)
    points.push_back(platform::makePoint(DataValues::toReal(tokens[2 * k + 1]), DataValues::toReal(tokens[2 * k + 2])));
  return points;
}

std::shared_ptr<b2Shape> circleOf(double radiusPixels) {
  auto circle = std::make_shared<b2CircleShape>();
  // The radius is converted to physics units and passed through PhysicsLimits::single before it is
  // stored in the shape.
  circle->m_radius = physics::PhysicsLimits::single(physical(radiusPixels));
  return circle;
}

std::shared_ptr<b2Shape> boxOf(double w, double h) {
  // asBox takes half extents: a 64 by 32 pixel box passes half of each converted side. The result
  // may be null, which readRegion checks.
  return physics::B2PolygonShape::asBox(physical(w) / 2, physical(h) / 2);
}

}  // namespace

void Scene::addPolygonRegion(const std::vector<platform::PointPtr>& piece) {
  // Writes the piece back in the point-list layout, count first, then x, y pairs, so the shape
  // builder reads it with the current place and size.
  std::vector<std::string> tokens{std::to_string(piece.size())};
  for (auto& p : piece) {
    tokens.push_back(rt::Value(p->x).toString());
    tokens.push_back(rt::Value(p->y).toString());
  }
  auto built = io::SpriteReader::createShape("polyregion", tokens, currX, currY, currW, currH);
  // The builder's list of pieces is used when it has any; otherwise its single shape is used. When
  // there is neither, nothing is added.
  if (!built.pieces.empty())
    shapeList.insert(shapeList.end(), built.pieces.begin(), built.pieces.end());
  else if (built.shape)
    shapeList.push_back(built.shape);
}

// A polygon of the point list, decomposed into convex pieces collected in shapeList.
static void decomposeInto(Scene& scene, const std::string& pts, bool terrain) {
  auto points = pointsOf(pts);
  // An outline with too many points is traced and skipped, and the area gets no shape from it.
  if (points.size() > physics::B2PolygonShape::MAX_OUTLINE) {
    RT_TRACE("Skipped a polygon outline of " + std::to_string(points.size()) + " points (at most " +
             std::to_string(physics::B2PolygonShape::MAX_OUTLINE) + " are decomposed)" +
             physics::ShapeSource::suffix());
    return;
  }
  // The count is kept before the points are moved, so the trace can report the original number.
  const size_t count = points.size();
  utils::PolyDecompBayazit outline(std::move(points));
  // Without three points off one line (after coinciding and collinear points are
  // dropped) the outline encloses nothing and gives no piece: the area is left without
  // a shape, and the trace says which one.
  if (outline.points.size() < 3) {
    RT_TRACE("Skipped a polygon outline of " + std::to_string(count) + (count == 1 ? " point" : " points") +
             " that has no area" + physics::ShapeSource::suffix());
    return;
  }
  // Each convex piece goes through the overridable addPolygonTerrain or addPolygonRegion, which
  // both append to shapeList.
  outline.decompose([&scene, terrain](const utils::PolyDecompBayazit& piece) {
    if (terrain)
      scene.addPolygonTerrain(piece.points);
    else
      scene.addPolygonRegion(piece.points);
  });
}

std::shared_ptr<scene::RegionDef> Scene::readRegion(const XmlElement& xml) {
  const std::string type = xml.attribute("type");
  const int32_t id = DataValues::intAttribute(xml, "id");
  const std::string regionName = xml.attribute("name");
  const double x = physical(real(xml, "x")), y = physical(real(xml, "y"));
  // The source lives while this region is read, so traces raised during shape building can name it
  // through ShapeSource::suffix.
  const physics::ShapeSource source("region " + std::to_string(id) + " \"" + regionName + "\" of " + where());
  // shapeList is shared by every reader and is cleared for each area, so the definition receives
  // only this region's shapes.
  shapeList.clear();
  platform::RectanglePtr bounds;
  // Any type other than box or poly is read as a circle from its rad attribute.
  if (type == "box" || type == "poly") {
    const double w = real(xml, "w"), h = real(xml, "h");
    // Without physics no shapes are made, only a bounds rectangle from 0, 0; a polygon is bounded
    // by its w, h box.
    if (Engine::NO_PHYSICS) {
      bounds = std::make_shared<platform::Rectangle>(0, 0, w, h);
    } else if (type == "poly" && xml.hasAttribute("pts")) {
      // These fields must be set before decomposing, because addPolygonRegion builds each piece
      // from them.
      currX = x, currY = y, currW = w, currH = h;
      decomposeInto(*this, xml.attribute("pts"), false);
    } else if (auto box = boxOf(w, h)) {
      shapeList.push_back(box);
    }
  } else {
    const double r = real(xml, "rad");
    if (Engine::NO_PHYSICS)
      bounds = std::make_shared<platform::Rectangle>(0, 0, 2 * r, 2 * r);
    else
      shapeList.push_back(circleOf(r));
  }
  // With physics bounds stays null; without physics shapeList stays empty.
  return std::make_shared<scene::RegionDef>(shapeList, id, regionName, x, y, 0, bounds);
}

rt::IntMapPtr Scene::readRegions(const std::vector<XmlElement>& list) {
  auto map = rt::makeIntMap();
  for (auto& child : list)
    if (auto def = readRegion(child)) map->set(def->ID, rt::Value(def));
  return map;
}

std::shared_ptr<scene::TerrainDef> Scene::readTerrainRegion(const XmlElement& xml) {
  const std::string type = xml.attribute("type");
  const int32_t id = DataValues::intAttribute(xml, "id");
  const std::string terrainName = xml.attribute("name");
  const int32_t group = DataValues::intAttribute(xml, "group");
  const double x = physical(real(xml, "x")), y = physical(real(xml, "y"));
  const int32_t r = DataValues::intAttribute(xml, "r"), g = DataValues::intAttribute(xml, "g"),
                b = DataValues::intAttribute(xml, "b");
  // Packs the channels as 0xRRGGBB: r 255, g 128, b 0 give 0xFF8000, which is 16744448.
  const int32_t fill = static_cast<int32_t>((static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
                                            static_cast<uint32_t>(b));
  const physics::ShapeSource source("terrain region " + std::to_string(id) + " \"" + terrainName + "\" of " + where());
  shapeList.clear();
  // Unlike regions, terrain regions build shapes whether or not physics is on.
  if (type == "box" || type == "poly") {
    const double w = real(xml, "w"), h = real(xml, "h");
    if (type == "poly") {
      currX = x, currY = y, currW = w, currH = h;
      decomposeInto(*this, xml.attribute("pts"), true);
    } else if (auto box = boxOf(w, h)) {
      shapeList.push_back(box);
    }
  } else {
    shapeList.push_back(circleOf(real(xml, "rad")));
  }
  return std::make_shared<scene::TerrainDef>(shapeList, id, terrainName, x, y, group, fill);
}

rt::IntMapPtr Scene::readTerrainRegions(const std::vector<XmlElement>& list) {
  auto map = rt::makeIntMap();
  for (auto& child : list)
    if (auto def = readTerrainRegion(child)) map->set(def->ID, rt::Value(def));
  return map;
}

rt::ListPtr Scene::readWireframes(const std::vector<XmlElement>& list) {
  auto out = std::make_shared<rt::List>();
  for (auto& child : list) {
    const double x = real(child, "x"), y = real(child, "y");
    auto tokens = DataValues::splitList(child.attribute("pts"));
    // Without physics no outline is added, so the list stays empty.
    if (Engine::NO_PHYSICS) continue;
    // Outlines are numbered from 1 by their place in the output list.
    const physics::ShapeSource source("terrain outline " + std::to_string(out->length() + 1) + " of " + where());
    auto built = io::SpriteReader::createShape("wireframe", tokens, physical(x), physical(y));
    auto edges = std::make_shared<rt::List>();
    for (auto& edge : built.edges) edges->push(physics::shapeValue(edge));
    out->push(rt::Value(std::make_shared<scene::Wireframe>(physical(x), physical(y), built.width, built.height,
                                                           rt::Value(edges), rt::Value())));
  }
  return out;
}

rt::Value Scene::readJoint(const XmlElement& xml) {
  // The element's name selects the kind of joint.
  const std::string kind = xml.name();
  auto def = std::make_shared<physics::B2JointDef>();
  def->ID = DataValues::intAttribute(xml, "id");
  def->actor1 = DataValues::intAttribute(xml, "a1");
  def->actor2 = DataValues::intAttribute(xml, "a2");
  def->collideConnected = DataValues::boolAttribute(xml, "collide");
  if (kind == "STICK_JOINT") {
    def->type = physics::B2JointDef::DISTANCE;
    // A stick becomes a distance joint with a spring frequency and a damping ratio.
    def->dampingRatio = real(xml, "damping");
    def->frequencyHz = real(xml, "freq");
  } else if (kind == "HINGE_JOINT" || kind == "SLIDING_JOINT") {
    const bool hinge = kind == "HINGE_JOINT";
    def->type = hinge ? physics::B2JointDef::REVOLUTE : physics::B2JointDef::LINE;
    def->enableLimit = DataValues::boolAttribute(xml, "limit");
    def->enableMotor = DataValues::boolAttribute(xml, "motor");
    def->lower = real(xml, "lower");
    def->upper = real(xml, "upper");
    (hinge ? def->maxMotorTorque : def->maxMotorForce) = real(xml, hinge ? "torque" : "force");
    def->motorSpeed = real(xml, "speed");
    // Only the sliding joint has an axis, read from the x and y attributes.
    if (!hinge) {
      def->axisX = real(xml, "x");
      def->axisY = real(xml, "y");
    }
  } else {
    // An unknown kind gives an empty Value, which readJoints leaves out.
    RT_TRACE("Error: unsuppported joint type: " + kind);
    return rt::Value();
  }
  return rt::Value(def);
}

rt::IntMapPtr Scene::readJoints(const std::vector<XmlElement>& list) {
  auto map = rt::makeIntMap();
  for (auto& child : list) {
    rt::Value def = readJoint(child);
    // Only values that hold a joint definition are kept, keyed by its ID, so a later joint with
    // the same ID replaces the earlier one.
    if (auto* d = def.ptr<physics::B2JointDef>()) map->set(d->ID, def);
  }
  return map;
}

}  // namespace com::quentyl::models
