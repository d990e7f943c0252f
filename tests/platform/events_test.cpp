/*
 * Checks event dispatch: listener order by priority, listener identity for bound methods, changes
 * made during a dispatch, event fields, bubbling through display ancestors, stage add and remove
 * notices, and broadcasts. Listeners append to a string or log, which is compared after dispatch.
 * Where a listener must be removed later, the FunctionPtr returned by addEventListener is kept and
 * passed back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "runtime/Convert.h"

using namespace platform;

namespace {
// Gives a member function that, bound with rt::bindMethod, tests that two bindings of the same
// method and object count as one listener.
struct Recorder {
  std::vector<std::string> log;
  void onEvent(rt::Value e) { log.push_back("method:" + e.as<Event>()->type); }
};
}  // namespace

TEST(EventDispatcher, HigherPriorityFirstThenInsertionOrder) {
  auto d = std::make_shared<EventDispatcher>();
  std::string order;
  d->addEventListener(
      "x", [&](Event&) { order += "a"; }, 0);
  d->addEventListener(
      "x", [&](Event&) { order += "b"; }, 2);
  d->addEventListener(
      "x", [&](Event&) { order += "c"; }, 0);
  d->addEventListener(
      "x", [&](Event&) { order += "d"; }, 2);
  d->dispatchEvent(Event::make("x"));
  // Priority 2 runs before 0, and equal priorities run in the order added: b, d, then a, c.
  EXPECT_EQ(order, "bdac");
}

TEST(EventDispatcher, BoundMethodIsFoundAgainAndAddedOnce) {
  auto d = std::make_shared<EventDispatcher>();
  Recorder r;
  d->addEventListener("keyDown", rt::bindMethod<&Recorder::onEvent>(&r));
  d->addEventListener("keyDown", rt::bindMethod<&Recorder::onEvent>(&r));  // same identity: not added twice
  d->dispatchEvent(KeyboardEvent::make(KeyboardEvent::KEY_DOWN, 65, 97));
  EXPECT_EQ(r.log.size(), 1u);
  // A fresh binding removes the one added earlier, so identity rests on the method and object, not
  // on the binding value.
  d->removeEventListener("keyDown", rt::bindMethod<&Recorder::onEvent>(&r));
  EXPECT_FALSE(d->hasEventListener("keyDown"));
  d->dispatchEvent(KeyboardEvent::make(KeyboardEvent::KEY_DOWN, 65, 97));
  EXPECT_EQ(r.log.size(), 1u);
}

TEST(EventDispatcher, ChangesDuringDispatchCountFromTheNextOne) {
  auto d = std::make_shared<EventDispatcher>();
  std::string order;
  rt::FunctionPtr second;
  // first is assigned before any dispatch, so the lambda can pass itself to removeEventListener
  // through the captured reference.
  rt::FunctionPtr first = d->addEventListener("x", [&](Event&) {
    order += "1";
    d->removeEventListener("x", first);   // itself
    d->removeEventListener("x", second);  // the next one still runs this time
    d->addEventListener("x", [&](Event&) { order += "3"; });
  });
  second = d->addEventListener("x", [&](Event&) { order += "2"; });
  d->dispatchEvent(Event::make("x"));
  // The first dispatch runs the listeners present when it began: 1 and 2, not the new 3. The
  // second runs only 3, since 1 and 2 are gone.
  EXPECT_EQ(order, "12");
  d->dispatchEvent(Event::make("x"));
  EXPECT_EQ(order, "123");
}

TEST(EventDispatcher, ListenerReceivesTheEventWithTargetAndFields) {
  auto d = std::make_shared<EventDispatcher>();
  rt::Value seen;
  d->addEventListener("mouseWheel", rt::fn([&](rt::Value e) { seen = e; }));
  auto e = MouseEvent::make(MouseEvent::MOUSE_WHEEL, 12, 34, -3);
  d->dispatchEvent(e);
  ASSERT_TRUE(seen.isObject());
  EXPECT_EQ(seen.object()->getField("delta").toInt(), -3);
  EXPECT_EQ(seen.object()->getField("stageX").toFloat(), 12.0);
  EXPECT_EQ(seen.object()->getField("type").toString(), "mouseWheel");
  // target is set to the dispatcher the event was sent from.
  EXPECT_EQ(seen.object()->getField("target").object().get(), d.get());
}

TEST(DisplayEvents, BubblingReachesAncestorsUntilStopped) {
  auto root = std::make_shared<Sprite>(), mid = std::make_shared<Sprite>(), leaf = std::make_shared<Sprite>();
  root->addChild(mid);
  mid->addChild(leaf);
  std::string order;
  leaf->addEventListener("click", [&](Event&) { order += "leaf,"; });
  mid->addEventListener("click", [&](Event& e) {
    order += "mid,";
    // While bubbling, currentTarget is the object whose listener runs, and target stays the leaf.
    EXPECT_EQ(e.getCurrentTarget().get(), mid.get());
    EXPECT_EQ(e.getTarget().get(), leaf.get());
  });
  root->addEventListener("click", [&](Event&) { order += "root,"; });
  leaf->dispatchEvent(MouseEvent::make(MouseEvent::CLICK, 0, 0));
  EXPECT_EQ(order, "leaf,mid,root,");

  order.clear();
  // Stopping at mid keeps the event from root: the log ends after mid.
  mid->addEventListener("click", [&](Event& e) { e.stopPropagation(); });
  leaf->dispatchEvent(MouseEvent::make(MouseEvent::CLICK, 0, 0));
  EXPECT_EQ(order, "leaf,mid,");

  order.clear();
  // A non-bubbling event reaches only its target.
  leaf->dispatchEvent(Event::make("click", /*bubbles=*/false));
  EXPECT_EQ(order, "leaf,");
}

TEST(DisplayEvents, StageEventsReachTheWholeSubtree) {
  auto stage = std::make_shared<Stage>();
  auto parent = std::make_shared<Sprite>(), child = std::make_shared<Sprite>();
  parent->addChild(child);
  std::vector<std::string> log;
  // Each object gets listeners tagged with its name; n is copied into the lambdas so each keeps
  // its own string.
  for (auto [obj, name] : {std::pair{parent, "parent"}, std::pair{child, "child"}}) {
    std::string n = name;
    obj->addEventListener(Event::ADDED_TO_STAGE, [&log, n](Event&) { log.push_back("+" + n); });
    obj->addEventListener(Event::REMOVED_FROM_STAGE, [&log, n](Event&) { log.push_back("-" + n); });
  }
  auto off = std::make_shared<Sprite>();
  off->addChild(parent);  // not on the stage: nothing
  EXPECT_TRUE(log.empty());
  stage->addChild(parent);  // moved onto the stage
  // Adding the parent notifies the parent first, then its child.
  EXPECT_EQ(log, (std::vector<std::string>{"+parent", "+child"}));
  // Still on the stage while the removal listeners run.
  child->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { EXPECT_EQ(child->stage(), stage.get()); });
  stage->removeChild(parent);
  EXPECT_EQ(log, (std::vector<std::string>{"+parent", "+child", "-parent", "-child"}));
  EXPECT_EQ(child->stage(), nullptr);
}

TEST(DisplayEvents, AddedToStageListenerRunsOnceWhenItRemovesItself) {
  // The start-up pattern: an object that initialises itself when it reaches the stage.
  auto stage = std::make_shared<Stage>();
  auto root = std::make_shared<Sprite>();
  int inits = 0;
  rt::FunctionPtr onAdded;
  onAdded = root->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) {
    ++inits;
    root->removeEventListener(Event::ADDED_TO_STAGE, onAdded);
  });
  // The listener removes itself on the first call, so the later re-add and removal and add find no
  // listener and inits stays 1.
  stage->addChild(root);
  stage->addChild(root);
  stage->removeChild(root);
  stage->addChild(root);
  EXPECT_EQ(inits, 1);
}

TEST(DisplayEvents, BroadcastReachesListenersAnywhereInTheTree) {
  auto stage = std::make_shared<Stage>();
  auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
  stage->addChild(a);
  a->addChild(b);
  std::string order;
  stage->addEventListener(Event::ENTER_FRAME, [&](Event&) { order += "s"; });
  b->addEventListener(Event::ENTER_FRAME, [&](Event&) { order += "b"; });
  // One broadcast reaches the stage and b, in that order, though neither dispatched it.
  stage->broadcast(Event::ENTER_FRAME);
  EXPECT_EQ(order, "sb");
}
