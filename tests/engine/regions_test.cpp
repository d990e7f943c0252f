// Regions on the running engine: the entries and exits their bodies report, the
// click actor of the rooms, regions made and removed by scripts, resizing, regions
// without physics, and actors that are pooled or removed while inside.

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "SimpleCollisionScene.h"
#include "engine/Input.h"
#include "engine/behavior/Script.h"
#include "engine/models/actor/Group.h"

using namespace engine_testing;
using com::quentyl::Engine;
using com::quentyl::Input;
using com::quentyl::behavior::Script;
using com::quentyl::models::Actor;
using com::quentyl::models::Region;

namespace {

// The region's reports as "+<actor id>" and "-<actor id>", in order.
std::shared_ptr<std::vector<std::string>> record(const std::shared_ptr<Region>& r) {
  auto log = std::make_shared<std::vector<std::string>>();
  r->whenActorEntersListeners->push(
      rt::Value(rt::fn([log](const rt::Value& a) { log->push_back("+" + std::to_string(a.as<Actor>()->ID)); })));
  r->whenActorExitsListeners->push(
      rt::Value(rt::fn([log](const rt::Value& a) { log->push_back("-" + std::to_string(a.as<Actor>()->ID)); })));
  return log;
}

std::string joined(const std::vector<std::string>& v) {
  std::string out;
  for (auto& s : v) out += (out.empty() ? "" : " ") + s;
  return out;
}

// A mouse release at (x, y) in scene pixels, seen by the next step.
void clickAt(PhysicsScene& s, double x, double y) {
  s.h.stage->setMousePosition(x, y);
  Input::mouseX = x;
  Input::mouseY = y;
  Input::mouseReleased = true;
  s.steps(1);
}

}  // namespace

// An actor moving through a region is reported once entering and once leaving, and
// again when it comes back after a few steps.
TEST(Regions, EntriesAndExitsOfABodyMovingThrough) {
  PhysicsScene s;
  auto spot = s.region("Hotspot_0_0");  // 16 by 16 at (200, 20)
  ASSERT_TRUE(spot);
  auto log = record(spot);
  auto a = s.body({.group = kCrates, .width = 4, .height = 4}, 190, 26);
  const std::string id = std::to_string(a->ID);
  a->setXVelocity(20);  // two pixels a step
  s.steps(20);
  EXPECT_EQ(joined(*log), "+" + id + " -" + id);
  EXPECT_FALSE(spot->containsActor(a));
  // In, out and in again within a few steps.
  a->setXVelocity(0);
  a->setX(205);
  s.steps(1);
  a->setX(240);
  s.steps(1);
  a->setX(205);
  s.steps(1);
  EXPECT_EQ(joined(*log), "+" + id + " -" + id + " +" + id + " -" + id + " +" + id);
  EXPECT_TRUE(spot->containsActor(a));
  EXPECT_TRUE(s.h.engine->isInRegion(a, spot));
}

// The queue of a region: an entry and exit within one step are both reported, entry
// first; an exit and entry cancel out; entries come newest first; an actor that never
// entered is never reported leaving.
TEST(Regions, QueuedEntriesAndExitsInOneStep) {
  PhysicsScene s;
  auto r = s.region("Hotspot_2_5");
  auto log = record(r);
  auto a = s.body({.group = kCrates}, 40, 240), b = s.body({.group = kCrates}, 60, 240),
       c = s.body({.group = kCrates}, 80, 240);
  auto ids = [&](std::initializer_list<std::pair<char, PhysicsScene::ActorPtr>> l) {
    std::vector<std::string> out;
    for (auto& [sign, actor] : l) out.push_back(std::string(1, sign) + std::to_string(actor->ID));
    return joined(out);
  };
  r->addActor(a);
  r->removeActor(a);
  r->removeActor(b);  // never entered
  r->innerUpdate(10, true);
  EXPECT_EQ(joined(*log), ids({{'+', a}, {'-', a}}));
  log->clear();
  r->addActor(a);
  r->innerUpdate(10, true);
  r->removeActor(a);
  r->addActor(a);
  r->innerUpdate(10, true);
  EXPECT_EQ(joined(*log), ids({{'+', a}}));
  EXPECT_TRUE(r->containsActor(a));
  log->clear();
  r->addActor(b);
  r->addActor(c);
  r->addActor(a);  // already inside: nothing
  r->innerUpdate(10, true);
  EXPECT_EQ(joined(*log), ids({{'+', c}, {'+', b}}));
  r->addActor(nullptr);
  EXPECT_FALSE(r->containsActor(nullptr));
}

// The rooms' click pattern: the click actor goes to each mouse release; the region it
// enters hears of it and sends it back, so the next click on that region enters again.
TEST(Regions, TheClickActorEntersTheRegionClicked) {
  PhysicsScene s;
  Traces traces;
  clickAt(s, 455, 90);  // the door
  s.steps(2);
  EXPECT_EQ(traces.count("Clicked region Door"), 1);
  clickAt(s, 455, 90);
  s.steps(2);
  EXPECT_EQ(traces.count("Clicked region Door"), 2);
  clickAt(s, 208, 50);  // Hotspot_1_0
  s.steps(2);
  EXPECT_EQ(traces.count("Clicked region Hotspot_1_0"), 1);
  clickAt(s, 120, 60);  // no region
  s.steps(2);
  EXPECT_EQ(traces.count("Clicked region", true), 3);
  EXPECT_EQ(traces.count("Clicked region Door"), 2);

  // A click on the statue reaches its mouse listener.
  s.h.stage->setMousePosition(72, 166);
  Input::mouseX = 72, Input::mouseY = 166;
  s.steps(2);
  clickAt(s, 72, 166);
  EXPECT_EQ(traces.count("Clicked statue"), 1);
}

// Regions made by scripts: placed by their top-left corner, given the next free id,
// found, listed and removed.
TEST(Regions, RegionsOfScripts) {
  PhysicsScene s(9810);  // a room without regions of its own
  auto box = Script::createBoxRegion(10, 20, 30, 40);
  ASSERT_TRUE(box);
  EXPECT_EQ(Script::getLastCreatedRegion(), box);
  EXPECT_EQ(box->ID, 0);
  EXPECT_EQ(box->getX(), 10);
  EXPECT_EQ(box->getY(), 20);
  EXPECT_EQ(box->getWidth(), 30);
  EXPECT_EQ(box->getHeight(), 40);
  auto round = Script::createCircularRegion(100, 100, 15);
  EXPECT_EQ(round->ID, 1);
  EXPECT_EQ(round->getWidth(), 30);
  EXPECT_EQ(round->getX(), 100);
  auto third = Script::createBoxRegion(200, 200, 10, 10);
  third->ID = 5;
  s.h.engine->regions->remove(2);
  s.h.engine->addRegion(third);
  EXPECT_EQ(s.h.engine->nextRegionID(), 6);
  EXPECT_EQ(Script::getAllRegions()->length(), 3);
  Script::removeRegion(5);
  EXPECT_EQ(s.h.engine->nextRegionID(), 2);
  EXPECT_TRUE(third->destroyed);
  EXPECT_EQ(Script::getRegion(5), nullptr);
  Traces traces;
  auto a = s.body({.group = kCrates}, 15, 25);
  s.steps(2);
  EXPECT_TRUE(Script::isInRegion(a, box));
  auto inside = Script::getActorsInRegion(box);
  ASSERT_EQ(inside->length(), 1);
  EXPECT_EQ(inside->get(0).as<Actor>(), a);
  EXPECT_FALSE(Script::isInRegion(a, third));
  EXPECT_EQ(traces.count("Region does not exist."), 1);
  EXPECT_EQ(Script::getActorsInRegion(nullptr)->length(), 0);
}

// Resizing keeps the top-left corner; a circle keeps its roundness.
TEST(Regions, ResizingKeepsTheCorner) {
  PhysicsScene s(9810);
  auto box = s.h.engine->createBoxRegion(50, 60, 20, 20);
  box->setRegionSize(40, 20);
  EXPECT_EQ(box->getX(), 50);
  EXPECT_EQ(box->getY(), 60);
  EXPECT_EQ(box->getWidth(), 40);
  EXPECT_EQ(box->getHeight(), 20);
  auto a = s.body({.group = kCrates, .width = 4, .height = 4}, 82, 66);  // in the widened part only
  s.steps(2);
  EXPECT_TRUE(box->containsActor(a));
  box->resetSize();
  EXPECT_EQ(box->getWidth(), 20);
  EXPECT_EQ(box->getX(), 50);
  auto round = s.h.engine->createCircularRegion(100, 100, 10);
  round->setRegionSize(30, 10);
  EXPECT_EQ(round->getWidth(), 30);
  EXPECT_EQ(round->getHeight(), 10);
  EXPECT_NEAR(round->body->GetFixtureList()->GetShape()->m_radius, 1.5, 1e-6);
}

// Without physics a region is a hitbox in the regions' group, and simple collision
// tells it of entries; it finds the exits itself. Resizing changes nothing.
TEST(Regions, RegionsWithoutPhysics) {
  SimpleCollisionScene s;
  auto r = s.h.engine->createBoxRegion(100, 100, 40, 40);
  EXPECT_EQ(r->body, nullptr);
  auto group = s.h.engine->getGroup(com::quentyl::models::GameModel::REGION_ID);
  EXPECT_GE(group->list->indexOfSame(rt::Value(r)), 0);
  auto log = record(r);
  auto mover = s.square(kPlayers, 80, 120);
  mover->moveActorBy(30, 0, mover->groupsToCollideWith, true);
  s.h.frameAfter(20);
  mover->moveActorBy(60, 0, mover->groupsToCollideWith, true);
  s.h.frameAfter(20);
  EXPECT_EQ(joined(*log), "+" + std::to_string(mover->ID) + " -" + std::to_string(mover->ID));
  r->setRegionSize(10, 10);
  EXPECT_EQ(r->getWidth(), 40);
}

// A pooled actor leaves the regions it stood in; one removed from the scene before its
// entry was reported is reported neither entering nor leaving.
TEST(Regions, PooledAndRemovedActorsLeave) {
  PhysicsScene s(9810);
  auto first = s.h.engine->createBoxRegion(100, 100, 40, 40);
  auto second = s.h.engine->createBoxRegion(100, 100, 40, 40);
  auto log1 = record(first), log2 = record(second);
  auto a = s.body({.group = kCrates}, 110, 110);
  s.steps(2);
  const std::string id = std::to_string(a->ID);
  ASSERT_EQ(joined(*log2), "+" + id);
  s.h.engine->recycleActor(a);
  s.steps(1);
  EXPECT_EQ(joined(*log2), "+" + id + " -" + id);
  EXPECT_FALSE(second->containsActor(a));

  // The first region's listener removes the actor the second has not reported yet:
  // the first reports its exit in the same update, the second reports nothing.
  auto b = s.body({.group = kCrates}, 110, 110);
  log1->clear();
  log2->clear();
  first->whenActorEntersListeners->push(
      rt::Value(rt::fn([&](const rt::Value& v) { s.h.engine->removeActor(v.as<Actor>()); })));
  s.steps(2);
  EXPECT_EQ(joined(*log1), "+" + std::to_string(b->ID) + " -" + std::to_string(b->ID));
  EXPECT_EQ(joined(*log2), "");
  EXPECT_FALSE(second->containsActor(b));
}
