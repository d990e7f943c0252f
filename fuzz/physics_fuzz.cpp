// Builds a scene's physics from random definitions and steps it: actor types whose
// sprites carry random collision shapes (polygons of any point count with repeated
// points, circles), placed actors of random body types and scales, regions, terrain
// regions, terrain outlines and joints of random kinds and actors, all with numbers
// drawn from 0, negative, tiny, huge, NaN and infinite values; then a few steps with
// script calls in between (forces, placements, velocities, animation switches,
// scaling, resizing regions and terrain, regions, terrain and joints made at run time,
// removals, pooling, pausing, gravity, masses). Nothing may abort inside Box2D, crash,
// or leave a body whose state is not finite after a step.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/Input.h"
#include "engine/behavior/Script.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "engine/models/Terrain.h"
#include "engine/physics/PhysicsLimits.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/Clock.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tweener.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"
#include "support/MemoryAssets.h"

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using com::quentyl::models::Actor;

namespace {

// Reads the input as a stream of choices; past its end every choice is 0.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // Gives 0 to most inclusive from one byte, e.g. count(3) on byte 10 gives 10 % 4 = 2; once the
  // input is used up it gives 0.
  int count(int most) { return byte() % (most + 1); }
  bool flag() { return byte() & 1; }
  // A number in pixels: mostly ordinary, often one of the values that break things.
  double number() {
    static const double kOdd[] = {0,   -0.0, 1,    -1,    0.001, -0.001,   1e-7,      16,   -16, 240,
                                  1e5, -1e5, 1e30, -1e30, NAN,   INFINITY, -INFINITY, 3e38, 0.05};
    uint8_t b = byte();
    // Bytes below 96 pick one of the 19 table entries by b % 19, e.g. b = 20 gives -0.0; an
    // exhausted input reads byte 0 and so gives 0.
    if (b < 96) return kOdd[b % (sizeof kOdd / sizeof kOdd[0])];
    // Other bytes become the high half of a signed 16-bit value with the next byte as its low
    // half, so high bytes of 128 and up give negatives. For example 0xFF then 0xFF is -1.
    int16_t v = static_cast<int16_t>(b << 8 | byte());
    // The divisor is 1 to 8, taken from the high byte's low three bits, which gives fractions: -1
    // / (1 + 7) = -0.125.
    return v / (1.0 + (b & 7));
  }
  std::string text() {
    double v = number();
    // NaN and the infinities get fixed spellings in the XML rather than going through rt::Value;
    // 1e999 lies beyond the range of a double.
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "1e999" : "-1e999";
    return rt::Value(v).toString();
  }
  // Becomes true once every byte has been read; the step loop in LLVMFuzzerTestOneInput stops
  // there.
  bool done() const { return pos_ >= size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Wraps in double quotes without escaping; what it wraps here is numbers, fixed words and point
// lists, none of which holds a quote.
std::string q(const std::string& s) { return "\"" + s + "\""; }

// A whole number of the value, within a scene's reach (0 for what is not a number).
int whole(double v) { return std::isfinite(v) ? static_cast<int>(std::fmod(v, 1000)) : 0; }

// A point list: count, then pairs; sometimes repeated points or a count that lies.
std::string points(Input& in) {
  // Draws 0 to 12 points. On a set flag the written count is that number; otherwise it is an
  // unrelated 0 to 14, so the count can be too big or too small.
  int n = in.count(12);
  std::string out = std::to_string(in.flag() ? n : in.count(14));
  double x = 0, y = 0;
  for (int i = 0; i < n; ++i) {
    // The flag is read on every pass, the first one included, because it is evaluated before the i
    // == 0 test. After the first point a set flag repeats the previous point, e.g.
    // "3,1,2,1,2,5,6".
    if (!in.flag() || i == 0) {
      x = in.number();
      y = in.number();
    }
    out += "," + rt::Value(x).toString() + "," + rt::Value(y).toString();
  }
  return out;
}

std::string shape(Input& in, int id) {
  // gid is either -1000 or 0 to 6.
  std::string common = " id=\"" + std::to_string(id) + "\" gid=\"" + std::to_string(in.flag() ? -1000 : in.count(6)) +
                       "\" sensor=" + q(in.flag() ? "true" : "false") + " density=" + q(in.text()) +
                       " fric=" + q(in.text()) + " rest=" + q(in.text());
  // A set flag makes a circle with three numbers as its data; otherwise the shape is a polygon
  // from points.
  if (in.flag()) return "<circle" + common + " data=" + q(in.text() + "," + in.text() + "," + in.text()) + "/>";
  return "<poly" + common + " data=" + q(points(in)) + "/>";
}

// Type t gets sprite 100 + t and actor type 200 + t, which uses that sprite; scene() places actors
// by those 200-based ids.
std::string resources(Input& in, int types) {
  std::string out = "<resources>";
  for (int t = 0; t < types; ++t) {
    const std::string sid = std::to_string(100 + t), w = std::to_string(in.count(64)), h = std::to_string(in.count(64));
    out += "<sprite id=\"" + sid + "\" atlasID=\"0\" name=\"S\" width=" + q(w) + " height=" + q(h) +
           " defaultAnimation=\"0\">";
    // Makes one or two animations, named A0 and A1, which scriptCall switches between. Both have
    // the sprite's width and height.
    for (int a = 0, anims = 1 + in.count(1); a < anims; ++a) {
      out += "<anim id=\"" + std::to_string(a) + "\" name=\"A" + std::to_string(a) + "\" width=" + q(w) +
             " height=" + q(h) + " originx=" + q(in.text()) + " originy=" + q(in.text()) +
             " numframes=\"1\" across=\"1\" down=\"1\" loop=\"true\" sync=\"false\" durations=\"100\">";
      // Each animation has 0 to 3 shapes, numbered from 0 again in every animation.
      for (int s = 0, shapes = in.count(3); s < shapes; ++s) out += shape(in, s);
      out += "</anim>";
    }
    out += "</sprite>";
    // bodytype is 0 to 2; the damping, friction, restitution, mass and inertia values all come
    // from text(), so NaN and infinity appear here too.
    out += "<actor id=\"" + std::to_string(200 + t) +
           "\" atlasID=\"0\" name=\"T\" fixedrot=" + q(in.flag() ? "true" : "false") +
           " bodytype=" + q(std::to_string(in.count(2))) + " ldamp=" + q(in.text()) + " adamp=" + q(in.text()) +
           " fric=" + q(in.text()) + " rest=" + q(in.text()) + " mass=" + q(in.text()) + " inertia=" + q(in.text()) +
           " ignoreg=" + q(in.flag() ? "true" : "false") + " continuous=" + q(in.flag() ? "true" : "false") +
           " sprite=" + q(sid) + " gid=" + q(std::to_string(in.count(5))) +
           " physicsMode=\"0\" ascale=\"true\" pausable=" + q(in.flag() ? "true" : "false") +
           " eventsnippetid=\"\"><snippets/></actor>";
  }
  return out + "</resources>";
}

std::string area(Input& in, int id, bool terrain) {
  static const char* kTypes[] = {"box", "poly", "circle"};
  std::string type = kTypes[in.count(2)];
  // The id is either the loop index or 0 to 3, so two areas can share an id.
  std::string out = " type=" + q(type) + " id=" + q(std::to_string(in.flag() ? id : in.count(3))) + " name=\"R\"";
  // The terrain group runs from -1 to 5.
  if (terrain) out += " group=" + q(std::to_string(in.count(6) - 1));
  out += " x=" + q(in.text()) + " y=" + q(in.text());
  if (terrain) out += " r=\"1\" g=\"2\" b=\"3\"";
  out += " w=" + q(in.text()) + " h=" + q(in.text()) + " rad=" + q(in.text());
  // Terrain polygons always get a point list, region polygons only on a flag; boxes and circles
  // never get one.
  if (type == "poly" && (terrain || in.flag())) out += " pts=" + q(points(in));
  return out;
}

std::string scene(Input& in, int types) {
  std::string out = R"(<scene depth="1" width="480" height="270" tilew="32" tileh="32" gravx=")" + in.text() +
                    "\" gravy=\"" + in.text() + "\" eventsnippetid=\"\"><actors>";
  // Actors are placed only when types > 0. With no types, count(types - 1) would be count(-1), and
  // byte() % 0 divides by zero.
  for (int a = 0, n = in.count(8); a < n && types > 0; ++a)
    out += "<actor aid=\"" + std::to_string(a) + "\" x=" + q(std::to_string(whole(in.number()))) +
           " y=" + q(std::to_string(whole(in.number()))) + " sx=" + q(in.text()) + " sy=" + q(in.text()) +
           " z=\"0\" a=" + q(std::to_string(in.count(255))) +
           " group=\"3\" id=" + q(std::to_string(200 + in.count(types - 1))) + " c=\"false\"/>";
  out += "</actors><snippets/><joints>";
  static const char* kJoints[] = {"STICK_JOINT", "HINGE_JOINT", "SLIDING_JOINT", "ROPE_JOINT"};
  // a1 and a2 run from -1 to 8. At most eight actors are placed (aid 0 to 7), so a joint can name
  // an actor that does not exist.
  for (int j = 0, n = in.count(4); j < n; ++j)
    out += std::string("<") + kJoints[in.count(3)] + " id=" + q(std::to_string(in.count(3))) +
           " a1=" + q(std::to_string(in.count(9) - 1)) + " a2=" + q(std::to_string(in.count(9) - 1)) +
           " collide=\"false\" damping=" + q(in.text()) + " freq=" + q(in.text()) +
           " limit=" + q(in.flag() ? "true" : "false") + " motor=" + q(in.flag() ? "true" : "false") +
           " lower=" + q(in.text()) + " upper=" + q(in.text()) + " torque=" + q(in.text()) + " force=" + q(in.text()) +
           " speed=" + q(in.text()) + " x=" + q(in.text()) + " y=" + q(in.text()) + "/>";
  out += "</joints><regions>";
  for (int r = 0, n = in.count(6); r < n; ++r) out += "<region" + area(in, r, false) + "/>";
  out += "</regions><terrainRegions>";
  for (int r = 0, n = in.count(4); r < n; ++r) out += "<terrainRegion" + area(in, r, true) + "/>";
  out += "</terrainRegions><terrain>";
  for (int w = 0, n = in.count(3); w < n; ++w)
    out += "<wireframe x=" + q(in.text()) + " y=" + q(in.text()) + " pts=" + q(points(in)) + "/>";
  // A fixed tail with one colour background and one layer closes the scene.
  return out + R"(</terrain><layers><color-bg red="0" green="0" blue="0"/><layer id="0" name="L" order="0"
    scrollFactorX="1" scrollFactorY="1" opacity="100" blendMode="NORMAL"/></layers><atlases retainAtlases="true" members=""/></scene>)";
}

std::string game(Input& in) {
  std::string out = R"(<game name="F" width="480" height="270" awidth="480" aheight="270" scale="1" defaultSceneID="1">
    <collisions/><atlases><atlas id="0" name="A" members="" allScenes="true"/></atlases><autotileFormats/><groups>)";
  // Declares groups 4 to 6; the collision pairs below draw from 0 to 6, so they can name groups
  // that were never declared.
  for (int g = 4; g < 7; ++g) out += "<group id=\"" + std::to_string(g) + "\" name=\"G" + std::to_string(g) + "\"/>";
  out += "</groups><cgroups>";
  for (int p = 0, n = in.count(8); p < n; ++p)
    out += "<cgroup g1=" + q(std::to_string(in.count(6))) + " g2=" + q(std::to_string(in.count(6))) + "/>";
  return out + "</cgroups><attributes/></game>";
}

b2Vec2 point(Input& in) {
  using com::quentyl::physics::PhysicsLimits;
  // Each coordinate passes through PhysicsLimits::single before it becomes a b2Vec2.
  return b2Vec2(PhysicsLimits::single(in.number()), PhysicsLimits::single(in.number()));
}

std::shared_ptr<Actor> pick(Engine& e, Input& in) {
  // Gives null when the engine has no actor map or it is empty; otherwise one byte modulo the
  // actor count picks the entry, and an exhausted input picks the first.
  if (!e.allActors || e.allActors->empty()) return nullptr;
  auto& entries = e.allActors->entries();
  return entries[in.byte() % entries.size()].second.as<Actor>();
}

void scriptCall(Engine& e, Input& in) {
  // The actor is picked before the choice is read. Cases that get no actor read none of their
  // arguments, so the bytes after them are read as the next call.
  auto a = pick(e, in);
  // count(17) covers the 18 cases 0 to 17.
  switch (in.count(17)) {
    case 0:
      if (a) a->push(in.number(), in.number(), in.number());
      break;
    case 1:
      if (a) a->applyImpulse(in.number(), in.number(), in.number());
      break;
    case 2:
      if (a) a->setX(in.number(), in.flag());
      break;
    case 3:
      if (a) a->setY(in.number(), in.flag());
      break;
    case 4:
      if (a) a->setVelocity(in.number(), in.number());
      break;
    case 5:
      if (a) a->setAngle(in.number(), in.flag());
      break;
    case 6:
      if (a) a->switchAnimation(in.flag() ? "A0" : "A1");
      break;
    case 7:
      if (a) {
        a->realScaleX = in.number();
        a->realScaleY = in.number();
        a->updateTweenProperties();
      }
      break;
    case 8:
      if (auto r = Script::createBoxRegion(in.number(), in.number(), in.number(), in.number()))
        r->setRegionSize(in.number(), in.number());
      break;
    case 9:
      if (auto t = e.createCircularTerrainRegion(in.number(), in.number(), in.number(), in.count(6)))
        t->setRegionSize(in.number(), in.number());
      break;
    case 10: {
      // The second pick can return the same actor as a.
      auto b = pick(e, in);
      if (a && b) e.createStickJoint(a->body, b->body, -1, false, in.number(), in.number());
    } break;
    case 11:
      if (a) {
        const b2Vec2 p = point(in);
        // p is declared outside the call, so the anchor pointer stays valid while createHingeJoint
        // runs; a cleared flag passes no anchor.
        e.createHingeJoint(a->body, nullptr, in.flag() ? &p : nullptr);
      }
      break;
    case 12:
      if (a) {
        const b2Vec2 axis = point(in);
        auto b = pick(e, in);
        e.createSlidingJoint(a->body, b ? b->body : nullptr, &axis, -1, false, true, true, in.number(), in.number(),
                             in.number(), in.number());
      }
      break;
    case 13:
      // Picks removal or recycling from one flag.
      if (a) (in.flag() ? e.removeActor(a) : e.recycleActor(a));
      break;
    case 14: in.flag() ? e.pause() : e.unpause(); break;
    case 15: Script::setGravity(in.number(), in.number()); break;
    case 16:
      if (a) {
        a->setMass(in.number());
        a->setFriction(in.number());
        a->setLinearDamping(in.number());
        a->enableRotation();
      }
      break;
    case 17:
      if (a) {
        a->addRectangularShape(in.number(), in.number(), in.number(), in.number());
        a->addCircularShape(in.number(), in.number(), in.number());
      }
      break;
  }
}

void checkFinite(Engine& e) {
  if (!e.world) return;
  for (b2Body* b = e.world->GetBodyList(); b; b = b->GetNext()) {
    const b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
    // A body whose position or velocity is not finite aborts the process, so the fuzzer reports
    // the input as a crash.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(v.x) || !std::isfinite(v.y)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The trace sink and the manual clock are set once for the whole process, not for each input.
  static const bool once = [] {
    rt::setTraceSink([](const std::string&) {});
    platform::Clock::setManual(100.0);
    return true;
  }();
  (void)once;
  Input in(data, size);
  const int types = in.count(3);
  // The three texts read the input in a fixed order: game, then resources, then scene. Each
  // declarator's initializer is a full expression, so they run in sequence.
  const std::string gameXml = game(in), resourcesXml = resources(in, types), sceneXml = scene(in, types);
  testing_support::MemoryGame files(gameXml, resourcesXml, "<behaviors/>",
                                    R"(<scenes><scene id="1" name="S"/></scenes>)");
  // The scenes list names scene 1, and its file is put straight into the in-memory library.
  files.lib->files["assets/data/scene-1.xml"] = sceneXml;
  try {
    files.load();
  } catch (const rt::Error&) {
    // Data that fails to load ends the run before any engine state is touched.
    return 0;
  }
  // These overrides make the engine start in scene 1 with physics mode 0.
  com::quentyl::GameConfig::setOverride("initSceneID", 1);
  com::quentyl::GameConfig::setOverride("physicsMode", 0);
  auto stage = std::make_shared<platform::Stage>();
  stage->setSize(480, 270);
  Engine::stage = stage;
  auto root = std::make_shared<platform::Sprite>();
  stage->addChild(root);
  Engine::SCALE = 1;
  try {
    auto engine = std::make_shared<Engine>(root);
    Engine::engine = engine;
    if (in.flag()) Script::enableDebugDrawing();
    // At most 12 steps, and stepping ends early once the input is used up.
    for (int step = 0; step < 12 && !in.done(); ++step) {
      // Makes 0 to 3 script calls before each fixed-size update, then checks every body.
      for (int calls = in.count(3); calls > 0; --calls) scriptCall(*engine, in);
      engine->update(Engine::STEP_SIZE);
      checkFinite(*engine);
    }
    engine->cleanup();
  } catch (const rt::Error&) {
  }
  // Puts every static the run could have changed back to its start value, so the next input in the
  // same process starts from the same state.
  Engine::engine.reset();
  Engine::stage.reset();
  Engine::paused = false;
  Engine::DEBUG_DRAW = false;
  Engine::NO_PHYSICS = false;
  Engine::cameraX = Engine::cameraY = 0;
  Engine::paddingLeft = Engine::paddingRight = Engine::paddingTop = Engine::paddingBottom = 0;
  Script::engine = nullptr;
  Script::lastCreatedActor = Script::lastCreatedJoint = Script::lastCreatedRegion = Script::lastCreatedTerrainRegion =
      rt::Value();
  Actor::lastCollided = nullptr;
  com::quentyl::Input::reset();
  com::quentyl::GameConfig::clearOverrides();
  // Stops tweens left running on the shared tweener so that they cannot act on the next input.
  platform::Tweener::shared().stopAll();
  return 0;
}
