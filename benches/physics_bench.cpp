// The physics step of the engine beside raw Box2D, on the same bodies. About 200 and
// 800 dynamic bodies of mixed shapes (boxes, circles, triangles and concave arrowheads
// of two fixtures) stand in a grid over the screen, half of them in touching pairs.
// BM_EngineStep runs one fixed step of the engine (its active area, the Box2D step,
// contacts, regions and the actors' updates); BM_EngineWorldStep runs only its physics
// world's step (the active-area pass, Box2D's step with the engine's contact listener
// and filter, deferred changes and checks); BM_RawBox2DStep steps a plain b2World built
// from copies of the same bodies and fixtures; BM_SideBySide runs an engine step and a
// raw step in turn and reports the medians of each and their ratio. Target: the
// engine's step at most 1.3 times the raw step (Release).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchClock.h"
#include "RunningEngine.h"
#include "engine/io/SpriteReader.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/ActorType.h"
#include "engine/models/actor/Animation.h"
#include "engine/models/actor/Sprite.h"
#include "engine/physics/B2BodyDef.h"
#include "engine/physics/B2FixtureDef.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/display/BitmapData.h"

namespace {

using namespace com::quentyl;
using models::actor::ActorType;

constexpr int kPlainScene = 15;  // one actor layer (id 0)
constexpr int kCrates = 7;       // collides with itself
constexpr int kSize = 8;
constexpr int kColumns = 40;

// A dynamic type of 8 pixel frames with the shape of the kind.
std::shared_ptr<ActorType> shapeType(int kind) {
  using namespace models::actor;
  static const std::vector<std::vector<std::string>> kShapes = {
      {"4", "0", "0", "8", "0", "8", "8", "0", "8"},  // box
      {"4", "0", "0"},                                // circle
      {"3", "0", "0", "8", "0", "4", "8"},            // triangle
      {"4", "0", "0", "8", "4", "0", "8", "3", "4"},  // concave arrowhead: two pieces
  };
  const int typeID = 9990 + kind, spriteID = 9980 + kind;
  auto built = io::SpriteReader::createShape(kind == 1 ? "circle" : "poly", kShapes[static_cast<size_t>(kind)], 0, 0,
                                             kSize, kSize);
  auto fixture = std::make_shared<physics::B2FixtureDef>();
  fixture->shape = built.shape;
  fixture->pieces = built.pieces;
  fixture->density = 1;
  fixture->friction = 0.5;
  fixture->groupID = -1000;
  Animation::PhysicsShapes shapes;
  shapes[0] = fixture;
  auto anim = Animation::create(0, "Shape", spriteID, {}, shapes, true, false, kSize, kSize, kSize / 2.0, kSize / 2.0,
                                {1000}, 1, 1, 1, -1);
  anim->imgData = rt::Value(platform::BitmapData::create(kSize, kSize, true, 0xFF808080));
  auto sprite = std::make_shared<Sprite>(spriteID, -1, "Shape", 0, 0, 0);
  sprite->animations[0] = anim;
  sprite->width = sprite->height = kSize;
  auto body = std::make_shared<physics::B2BodyDef>();
  body->def.type = b2_dynamicBody;
  body->def.linearDamping = 5;
  body->def.angularDamping = 5;
  body->ignoreGravity = true;
  body->friction = 0.5;
  body->mass = 1;
  body->aMass = 1;
  auto type = std::make_shared<ActorType>(typeID, -1, "Shape", kCrates, spriteID, nullptr, body, 0, true, true, true);
  auto data = Data::get();
  data->resources->set(spriteID, rt::Value(sprite));
  data->resources->set(typeID, rt::Value(type));
  return type;
}

// The engine in a plain scene with n bodies in a grid: the first half in touching
// pairs, the second half apart.
struct Bodies {
  explicit Bodies(int n) : run({kPlainScene, 1, 0}) {
    Engine& e = *run.engine;
    e.world->SetGravity(b2Vec2(0, 0));
    std::vector<std::shared_ptr<ActorType>> types;
    for (int kind = 0; kind < 4; ++kind) types.push_back(shapeType(kind));
    for (int i = 0; i < n; ++i) {
      const int col = i % kColumns, row = i / kColumns;
      double x = col * 12.0, y = row * 13.0;
      if (i < n / 2 && col % 2 == 1) x = (col - 1) * 12.0 + kSize;  // against its left neighbour
      e.createActorOfType(types[static_cast<size_t>(i % 4)], x, y, 0);
    }
    for (int i = 0; i < 30; ++i) e.update(Engine::STEP_SIZE);  // the pairs settle
  }
  bench::RunningEngine run;
};

// A plain Box2D world with copies of the engine's bodies as they are now.
std::unique_ptr<b2World> rawCopy(b2World& from) {
  auto world = std::make_unique<b2World>(from.GetGravity());
  world->SetAllowSleeping(false);
  for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
    b2BodyDef def;
    def.type = b->GetType();
    def.position = b->GetPosition();
    def.angle = b->GetAngle();
    def.linearVelocity = b->GetLinearVelocity();
    def.angularVelocity = b->GetAngularVelocity();
    def.linearDamping = b->GetLinearDamping();
    def.angularDamping = b->GetAngularDamping();
    def.fixedRotation = b->IsFixedRotation();
    def.allowSleep = false;
    def.enabled = b->IsEnabled();
    def.gravityScale = b->GetGravityScale();
    b2Body* copy = world->CreateBody(&def);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.isSensor = f->IsSensor();
      copy->CreateFixture(&fd);
    }
    b2MassData md;
    b->GetMassData(&md);
    copy->SetMassData(&md);
  }
  return world;
}

int touching(b2World& world) {
  int n = 0;
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) n += c->IsTouching();
  return n;
}

void BM_EngineStep(benchmark::State& state) {
  Bodies bodies(static_cast<int>(state.range(0)));
  Engine& e = *bodies.run.engine;
  for (auto _ : state) e.update(Engine::STEP_SIZE);
  state.counters["bodies"] = e.world->GetBodyCount();
  state.counters["touching"] = touching(*e.world);
}

// The engine's physics world alone: its active-area pass, the Box2D step with the
// engine's contact listener and filter, its deferred changes and checks.
void BM_EngineWorldStep(benchmark::State& state) {
  Bodies bodies(static_cast<int>(state.range(0)));
  Engine& e = *bodies.run.engine;
  for (auto _ : state)
    e.world->step(static_cast<float>(Engine::STEP_SIZE) / Engine::MS_PER_SEC, Engine::ITERATIONS, Engine::ITERATIONS,
                  e.screenBox);
  state.counters["bodies"] = e.world->GetBodyCount();
  state.counters["touching"] = touching(*e.world);
}

void BM_RawBox2DStep(benchmark::State& state) {
  Bodies bodies(static_cast<int>(state.range(0)));
  auto world = rawCopy(*bodies.run.engine->world);
  for (int i = 0; i < 2; ++i) world->Step(0.01f, 3, 3);  // its contacts begin
  for (auto _ : state) world->Step(0.01f, 3, 3);
  state.counters["bodies"] = world->GetBodyCount();
  state.counters["touching"] = touching(*world);
}

// The engine's step and the raw step in turn, each timed alone (CPU time of this
// thread), so that both meet the same state of the machine: reports the medians over
// steps and their ratio, the figure the target is taken on.
void BM_SideBySide(benchmark::State& state) {
  Bodies bodies(static_cast<int>(state.range(0)));
  Engine& e = *bodies.run.engine;
  auto world = rawCopy(*e.world);
  for (int i = 0; i < 2; ++i) world->Step(0.01f, 3, 3);
  std::vector<double> engineUs, rawUs;
  for (auto _ : state) {
    const double t0 = bench::threadSeconds();
    e.update(Engine::STEP_SIZE);
    const double t1 = bench::threadSeconds();
    world->Step(0.01f, 3, 3);
    const double t2 = bench::threadSeconds();
    engineUs.push_back((t1 - t0) * 1e6);
    rawUs.push_back((t2 - t1) * 1e6);
  }
  const double engine = bench::median(engineUs), raw = bench::median(rawUs);
  state.counters["engine_us"] = engine;
  state.counters["raw_us"] = raw;
  state.counters["ratio"] = raw > 0 ? engine / raw : 0;
}

BENCHMARK(BM_EngineStep)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineWorldStep)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBox2DStep)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SideBySide)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
