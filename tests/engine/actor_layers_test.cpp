// An actor's layer and its order on it. Scene 9861 has, back to front: Backdrop
// (background, id 2), Floor (actors, id 0), Label (background, id 1), Front (actors,
// id 3).

#include <gtest/gtest.h>

#include "ActorFixture.h"
#include "EngineHarness.h"
#include "engine/models/Actor.h"
#include "engine/models/scene/Layer.h"

using com::quentyl::models::Actor;
using com::quentyl::models::scene::Layer;
using engine_testing::EngineHarness;
using engine_testing::sampleType;

namespace {

// Makes an actor of sample type 9002 at (10, 10) on the layer with the given id.
std::shared_ptr<Actor> on(EngineHarness& h, int32_t layer) {
  return h.engine->createActorOfType(sampleType(9002), 10, 10, layer);
}

// Looks the layer up by its id written as text and returns the container that holds its actors,
// the parent the tests compare against.
std::shared_ptr<platform::DisplayObjectContainer> containerOf(EngineHarness& h, int32_t layer) {
  return std::dynamic_pointer_cast<Layer>(h.engine->getLayer(0, std::to_string(layer)))->actorContainer;
}

}  // namespace

TEST(ActorLayers, MovesBetweenActorLayersSkipBackgrounds) {
  EngineHarness h;
  auto a = on(h, 0);
  EXPECT_EQ(a->getLayerName().toString(), "Floor");
  // Floor is second from the back, after Backdrop, so its order is 1.
  EXPECT_EQ(a->getLayerOrder(), 1);
  a->bringForward();  // over the Label background to Front
  EXPECT_EQ(a->getLayerID(), 3);
  EXPECT_EQ(a->parent(), containerOf(h, 3).get());
  a->bringForward();  // already the frontmost actor layer: stays, visible
  EXPECT_EQ(a->getLayerID(), 3);
  EXPECT_EQ(a->parent(), containerOf(h, 3).get());
  // Back from Front passes over Label to Floor; the next call finds only the Backdrop background
  // behind it and stays.
  a->sendBackward();
  EXPECT_EQ(a->getLayerID(), 0);
  a->sendBackward();
  EXPECT_EQ(a->getLayerID(), 0);
  a->moveToLayer(1, "Front");
  EXPECT_EQ(a->getLayerID(), 3);
  a->moveToLayer(1, "Label");  // a background layer: no move
  EXPECT_EQ(a->getLayerID(), 3);
  a->sendToBack();
  EXPECT_EQ(a->getLayerID(), 0);
  a->bringToFront();
  EXPECT_EQ(a->getLayerID(), 3);
}

TEST(ActorLayers, BringingToTheFrontLayerItIsOnMakesItItsFrontmostActor) {
  EngineHarness h;
  auto a = on(h, 3);
  auto b = on(h, 3);
  auto front = containerOf(h, 3);
  // The later actor sits above the earlier one, so a starts below the top.
  ASSERT_GT(front->getChildIndex(b), front->getChildIndex(a));
  a->bringToFront();
  EXPECT_EQ(a->getZIndex(), front->numChildren() - 1);
}

TEST(ActorLayers, ZOrderWithinTheLayer) {
  EngineHarness h;
  auto floor = containerOf(h, 0);
  // Clearing first makes the five actors fill indices 0 to 4 exactly.
  floor->removeChildren();  // only the actors of this test
  std::vector<std::shared_ptr<Actor>> actors;
  for (int i = 0; i < 5; ++i) actors.push_back(on(h, 0));
  auto& a = actors[2];
  // Out-of-range indices are clamped: 100 gives 4 and -3 gives 0.
  a->setZIndex(100);
  EXPECT_EQ(a->getZIndex(), 4);
  a->moveUp();  // already the frontmost
  EXPECT_EQ(a->getZIndex(), 4);
  a->setZIndex(-3);
  EXPECT_EQ(a->getZIndex(), 0);
  a->moveDown();  // already the backmost
  EXPECT_EQ(a->getZIndex(), 0);
  a->moveUp();
  EXPECT_EQ(a->getZIndex(), 1);
  // After setZIndex(-3), actors[0] was pushed to 1; moveUp swaps a with it, so it returns to 0.
  EXPECT_EQ(actors[0]->getZIndex(), 0);  // the others move by one
  a->moveToTop();
  EXPECT_EQ(a->getZIndex(), 4);
  a->moveToBottom();
  EXPECT_EQ(a->getZIndex(), 0);
}

// Anchored actors are parented to the HUD layer, and the layer moves leave layer 0 and z index 0;
// with b also there, the top index is 1.
TEST(ActorLayers, AnAnchoredActorKeepsItsLayerAndOrdersAmongTheHud) {
  EngineHarness h;
  auto a = on(h, 0);
  auto b = on(h, 0);
  a->anchorToScreen();
  b->anchorToScreen();
  a->bringToFront();
  a->sendToBack();
  a->bringForward();
  EXPECT_EQ(a->getLayerID(), 0);
  EXPECT_EQ(a->getZIndex(), 0);
  a->moveToTop();
  EXPECT_EQ(a->getZIndex(), 1);
  EXPECT_EQ(a->parent(), h.engine->hudLayer.get());
}

TEST(ActorLayers, WithoutALayerOrAParent) {
  EngineHarness h;
  auto a = on(h, 0);
  h.engine->removeActorFromLayer(a, 0);
  // Id 55 names no layer, so the name reads null, the order 0 and the z index -1, and the z moves
  // leave it without a parent.
  a->layerID = 55;
  EXPECT_TRUE(a->getLayerName().isNull());
  EXPECT_EQ(a->getLayerOrder(), 0);
  EXPECT_EQ(a->getZIndex(), -1);
  a->setZIndex(2);
  a->moveUp();
  EXPECT_EQ(a->parent(), nullptr);
}
