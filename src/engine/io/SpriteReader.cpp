/*
 * Turns sprite elements into sprites whose animations carry each collision shape twice: as Box2D
 * fixture definitions from readShapes and as hitboxes from readSimpleShapes, both read from the
 * same children of the animation element. createShape dispatches on the shape element's name to
 * the circle, polygon and wireframe helpers, which read comma-separated tokens and divide pixels
 * by Engine::physicsScale. A shape that cannot be built is traced and left out, so the read does
 * not fail. Polygon outlines are put in one winding order before they are cut into pieces.
 */
#include "engine/io/SpriteReader.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/io/DataValues.h"
#include "engine/physics/B2FixtureDef.h"
#include "engine/physics/B2PolygonShape.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/ShapeCheck.h"
#include "engine/physics/ShapeSource.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"

namespace com::quentyl::io {

using namespace models::actor;
using models::collision::Hitbox;

namespace {

// A missing token reads as NaN or 0, so no helper reads past the end of the list.
double realToken(const std::vector<std::string>& t, size_t i) { return i < t.size() ? DataValues::toReal(t[i]) : NAN; }
int32_t intToken(const std::vector<std::string>& t, size_t i) { return i < t.size() ? DataValues::toInt(t[i]) : 0; }
double scale() { return Engine::physicsScale; }
float f(double v) { return physics::PhysicsLimits::single(v); }

std::shared_ptr<b2Shape> circle(const std::vector<std::string>& tokens, double width, double height) {
  double r = realToken(tokens, 0), x = realToken(tokens, 1), y = realToken(tokens, 2), d = 2 * r;
  // x, y is the top-left corner of the circle's bounding square, and the centre comes out relative
  // to the frame's centre. For r 8, x 16 and width 32 this gives (16 - (32 - 16) / 2) = 8 pixels
  // right of centre, before scaling.
  double cx = (x - (width - d) * 0.5) / scale(), cy = (y - (height - d) * 0.5) / scale();
  if (!physics::ShapeCheck::usableCircle(b2Vec2(f(cx), f(cy)), r / scale())) {
    RT_TRACE("Skipped a circle shape without a usable radius and centre" + physics::ShapeSource::suffix());
    return nullptr;
  }
  auto c = std::make_shared<b2CircleShape>();
  c->m_radius = f(r / scale());
  c->m_p.Set(f(cx), f(cy));
  return c;
}

// The polygon's pieces (see B2PolygonShape::fromOutline); none when the point list
// gives no usable outline.
std::vector<std::shared_ptr<b2PolygonShape>> polygon(bool region, const std::vector<std::string>& tokens, double xOff,
                                                     double yOff, double width, double height) {
  // The first token is the point count, followed by x, y pairs. Seven tokens hold at most (7 - 1)
  // / 2 = 3 points, so a count of 4 is skipped, and so is a negative count.
  int32_t n = intToken(tokens, 0);
  // A count beyond the points given would add points without coordinates; such a
  // polygon has no usable shape, and reading it would only cost time.
  if (n < 0 || static_cast<size_t>(n) > (tokens.size() - 1) / 2) {
    RT_TRACE("Skipped a polygon shape whose point count " + std::to_string(n) + " exceeds its points" +
             physics::ShapeSource::suffix());
    return {};
  }
  std::vector<std::pair<double, double>> pts;
  // A region's bounds start from its points; other outlines start at 0, so their minimum is at
  // most 0 and their maximum at least 0.
  double minX = region ? 10000000 : 0, minY = region ? 10000000 : 0, maxX = 0, maxY = 0;
  for (int32_t k = 1; k <= n; ++k) {
    double px = realToken(tokens, static_cast<size_t>(2 * k - 1)), py = realToken(tokens, static_cast<size_t>(2 * k));
    pts.emplace_back(px, py);
    minX = std::min(minX, px), minY = std::min(minY, py), maxX = std::max(maxX, px), maxY = std::max(maxY, py);
  }
  double w = maxX - minX, h = maxY - minY, halfW = w * 0.5, halfH = h * 0.5;
  double offX = minX - xOff * scale(), offY = minY - yOff * scale();
  // An outline narrower than the given size moves by half the gap: a 20-pixel outline in a width
  // of 32 moves a region by 6. The default width of -1 moves no outline that has points.
  if (w < width) minX += region ? std::fabs(width - w) * 0.5 : std::fabs(width - w) * 0.5 / scale();
  if (h < height) minY += region ? std::fabs(height - h) * 0.5 : std::fabs(height - h) * 0.5 / scale();
  std::vector<b2Vec2> v;
  // Vertices are centred on half the outline's size and moved by minX. A region works in pixels
  // and scales last; other outlines scale first and then subtract minX.
  for (auto [px, py] : pts) {
    if (region)
      v.emplace_back(f((px - halfW - minX + offX) / scale()), f((py - halfH - minY + offY) / scale()));
    else
      v.emplace_back(f((px - halfW) / scale() - minX), f((py - halfH) / scale() - minY));
  }
  // The outline is put in the winding CheckVertexDirection accepts before fromOutline cuts it.
  SpriteReader::EnsureCorrectVertexDirection(v);
  return physics::B2PolygonShape::fromOutline(v);
}

SpriteReader::Shape wireframe(const std::vector<std::string>& tokens) {
  SpriteReader::Shape out;
  out.isWireframe = true;
  double n = realToken(tokens, 0);
  std::vector<b2Vec2> pts;
  // Points are read while their counter is below the count and their coordinates
  // exist; a count beyond the tokens adds nothing.
  for (size_t k = 0; k < n && 2 * k + 2 < tokens.size(); ++k)
    pts.emplace_back(f(realToken(tokens, 2 * k + 1) / scale()), f(realToken(tokens, 2 * k + 2) / scale()));
  out.width = SpriteReader::getWidth(pts);
  out.height = SpriteReader::getHeight(pts);
  const size_t m = pts.size();
  if (m == 0) return out;  // no outline, no edges
  // Each edge joins a point to the next one around the closed outline, with its neighbours on
  // either side as Box2D ghost vertices; the modulo indices wrap from the last point back to the
  // first.
  for (size_t i = 0; i <= m; ++i) {
    b2Vec2 v1 = pts[i % m], v2 = pts[(i + 1) % m];
    // A rejected edge is traced and dropped, and the rest of the outline is still built.
    if (!physics::ShapeCheck::usableEdge(v1, v2)) {
      RT_TRACE("Skipped a wireframe edge that is too short, out of range or has no coordinates" +
               physics::ShapeSource::suffix());
      continue;
    }
    auto edge = std::make_shared<b2EdgeShape>();
    edge->SetOneSided(pts[(i + m - 1) % m], v1, v2, pts[(i + 2) % m]);
    out.edges.push_back(edge);
  }
  return out;
}

}  // namespace

models::ResourcePtr SpriteReader::read(int32_t ID, int32_t atlasID, const std::string&, const std::string& name,
                                       const platform::XmlElement& xml) {
  int32_t width = DataValues::intAttribute(xml, "width");
  int32_t height = DataValues::intAttribute(xml, "height");
  int32_t defaultAnimation = 0;
  // Optional: only the missing-attribute text error is absorbed, which leaves 0; any other error
  // propagates.
  try {
    defaultAnimation = DataValues::intAttribute(xml, "defaultAnimation");
  } catch (const rt::Error& e) {
    if (!e.isText()) throw;
  }
  auto sprite = std::make_shared<Sprite>(ID, atlasID, name, width, height, defaultAnimation);
  // Each child is an animation stored under its id; a repeated id replaces the earlier one.
  for (auto& child : xml.children()) {
    int32_t id = DataValues::intAttribute(child, "id");
    sprite->animations[id] = readAnimation(child, *sprite);
  }
  return sprite;
}

AnimationPtr SpriteReader::readAnimation(const platform::XmlElement& xml, const Sprite& sprite) {
  int32_t id = DataValues::intAttribute(xml, "id");
  std::string name = xml.attribute("name");
  int32_t width = DataValues::intAttribute(xml, "width");
  int32_t height = DataValues::intAttribute(xml, "height");
  double originX = DataValues::realAttribute(xml, "originx");
  double originY = DataValues::realAttribute(xml, "originy");
  int32_t frames = DataValues::intAttribute(xml, "numframes");
  int32_t across = DataValues::intAttribute(xml, "across");
  int32_t down = DataValues::intAttribute(xml, "down");
  // The sheet holds across by down frames (at least one); a larger count names frames
  // that do not exist and would only make the frame list grow without bound.
  int64_t cells = int64_t{std::max(across, 1)} * std::max(down, 1);
  // The product is taken in 64 bits so it cannot overflow. For across 4, down 2 and numframes 10,
  // frames becomes 8.
  if (frames > cells) {
    RT_TRACE("Sprite " + std::to_string(sprite.ID) + ", animation " + std::to_string(id) + ": numframes " +
             std::to_string(frames) + " is more than the " + std::to_string(cells) + " frames of its sheet; using " +
             std::to_string(cells));
    frames = static_cast<int32_t>(cells);
  }
  // An animation of 128 by 64 pixels with 4 across and 2 down gives frames of 32 by 32.
  double frameWidth = static_cast<double>(width) / across;
  double frameHeight = static_cast<double>(height) / down;
  auto simple = readSimpleShapes(xml, frameWidth, frameHeight);
  auto physicsShapes = readShapes(xml, frameWidth, frameHeight);
  bool loop = DataValues::boolAttribute(xml, "loop");
  bool sync = DataValues::boolAttribute(xml, "sync");
  std::vector<int32_t> durations;
  // Each duration is rounded down to a multiple of 10: 125 gives 120, and -5 gives -10.
  for (int32_t d : DataValues::intListAttribute(xml, "durations"))
    durations.push_back(rt::truncToInt(std::floor(d / 10.0) * 10));
  return Animation::create(id, name, sprite.ID, std::move(simple), std::move(physicsShapes), loop, sync, width, height,
                           originX, originY, std::move(durations), frames, across, down, sprite.atlasID);
}

// Only four-point "poly" children become hitboxes, but the id, gid, sensor and data of every child
// are read first, so all four are required on each child. The frame size arguments are not used.
Animation::SimpleShapes SpriteReader::readSimpleShapes(const platform::XmlElement& xml, double, double) {
  Animation::SimpleShapes out;
  for (auto& child : xml.children()) {
    int32_t id = DataValues::intAttribute(child, "id");
    int32_t gid = DataValues::intAttribute(child, "gid");
    bool sensor = DataValues::boolAttribute(child, "sensor");
    std::string type = child.name();
    auto tokens = DataValues::splitList(child.attribute("data"));
    if (type != "poly" || intToken(tokens, 0) != 4) continue;
    int32_t minX = 10000000, minY = 10000000, maxX = 0, maxY = 0;
    for (size_t k = 1; k <= 4; ++k) {
      int32_t x = intToken(tokens, 2 * k - 1), y = intToken(tokens, 2 * k);
      minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
    }
    // The size is the bounding box of the four points, the position is the first point, and the
    // flag is the inverse of sensor. For (2,3), (12,3), (12,23), (2,23) this gives 10 by 20 at
    // (2,3).
    out[id] = std::make_shared<Hitbox>(rt::truncToInt(static_cast<double>(maxX) - minX),
                                       rt::truncToInt(static_cast<double>(maxY) - minY), intToken(tokens, 1),
                                       intToken(tokens, 2), !sensor, gid);
  }
  return out;
}

// Every child becomes a fixture definition under its id, even when no shape could be built and
// shape stays null; density, friction and restitution are required.
Animation::PhysicsShapes SpriteReader::readShapes(const platform::XmlElement& xml, double frameWidth,
                                                  double frameHeight) {
  Animation::PhysicsShapes out;
  for (auto& child : xml.children()) {
    int32_t id = DataValues::intAttribute(child, "id");
    int32_t gid = DataValues::intAttribute(child, "gid");
    bool sensor = DataValues::boolAttribute(child, "sensor");
    std::string type = child.name();
    auto built = createShape(type, DataValues::splitList(child.attribute("data")), 0, 0, frameWidth, frameHeight);
    auto def = std::make_shared<physics::B2FixtureDef>();
    def->shape = built.shape;
    def->pieces = built.pieces;
    def->density = DataValues::realAttribute(child, "density");
    def->friction = DataValues::realAttribute(child, "fric");
    def->restitution = DataValues::realAttribute(child, "rest");
    def->isSensor = sensor;
    def->groupID = gid;
    out[id] = def;
  }
  return out;
}

SpriteReader::Shape SpriteReader::createShape(const std::string& type, const std::vector<std::string>& tokens,
                                              double xOffset, double yOffset, double width, double height) {
  Shape out;
  // Any other element name leaves the Shape empty.
  if (type == "circle")
    out.shape = circle(tokens, width, height);
  else if (type == "poly" || type == "polyregion") {
    for (auto& piece : polygon(type == "polyregion", tokens, xOffset, yOffset, width, height))
      out.pieces.push_back(piece);
    // The first piece doubles as the shape, and a single piece is not kept as a list, so pieces is
    // non-empty only for a polygon that was cut.
    if (!out.pieces.empty()) out.shape = out.pieces.front();
    if (out.pieces.size() == 1) out.pieces.clear();
  } else if (type == "wireframe")
    out = wireframe(tokens);
  return out;
}

// The first triple of points that is not collinear decides, and a non-negative cross product is
// accepted. For (0,0), (1,0), (1,1) it is 1 * 1 - 0 * 0 = 1, so the order is kept. Two points or
// fewer, or all points collinear, are accepted too.
bool SpriteReader::CheckVertexDirection(const std::vector<b2Vec2>& v) {
  if (v.size() <= 2) return true;
  double winding = 0;
  for (size_t i = 0; winding == 0 && i < v.size() - 2; ++i) {
    const b2Vec2 &a = v[i], &b = v[i + 1], &c = v[i + 2];
    winding = static_cast<double>(b.x - a.x) * (c.y - b.y) - static_cast<double>(b.y - a.y) * (c.x - b.x);
  }
  return !(winding < 0);
}

// Returns whether the order was already accepted; otherwise it reverses the list in place and
// returns false.
bool SpriteReader::EnsureCorrectVertexDirection(std::vector<b2Vec2>& v) {
  if (CheckVertexDirection(v)) return true;
  ReverseVertices(v);
  return false;
}

void SpriteReader::ReverseVertices(std::vector<b2Vec2>& v) { std::reverse(v.begin(), v.end()); }

// The spread from the smallest x to the largest: x values 2, 5 and 10 give 8.
double SpriteReader::getWidth(const std::vector<b2Vec2>& v) {
  double lo = 10000000, hi = 0;
  for (auto& p : v) lo = std::min(lo, static_cast<double>(p.x)), hi = std::max(hi, static_cast<double>(p.x));
  return hi - lo;
}

double SpriteReader::getHeight(const std::vector<b2Vec2>& v) {
  double lo = 10000000, hi = 0;
  for (auto& p : v) lo = std::min(lo, static_cast<double>(p.y)), hi = std::max(hi, static_cast<double>(p.y));
  return hi - lo;
}

}  // namespace com::quentyl::io
