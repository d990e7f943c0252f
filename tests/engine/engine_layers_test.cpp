// The scene's layers on screen: drawing positions from the file orders, the top,
// middle and bottom interactive layers, moving actors between layers, reordering,
// inserting and removing layers, and scrolling.

#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/Data.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/ActorType.h"
#include "engine/models/scene/Layer.h"
#include "engine/models/scene/layers/BackgroundLayer.h"

using com::quentyl::Engine;
using com::quentyl::models::scene::Layer;
using com::quentyl::models::scene::layers::RegularLayer;
using engine_testing::EngineHarness;

namespace {

// Scene 9861: Backdrop (background, file order 3), Floor (tiles, 2), Label (background,
// 1), Front (tiles, 0, the frontmost).
std::vector<std::string> masterNames(Engine& e) {
  std::vector<std::string> out;
  for (auto& child : e.master->children()) {
    auto layer = std::dynamic_pointer_cast<RegularLayer>(child);
    out.push_back(layer ? layer->layerName : "?");
  }
  return out;
}

std::shared_ptr<com::quentyl::models::Actor> actorOn(EngineHarness& h, int32_t layerID) {
  auto type = com::quentyl::Data::get()->resources->get(9001).as<com::quentyl::models::actor::ActorType>();
  return h.engine->createActorOfType(type, 10, 10, layerID);
}

}  // namespace

TEST(EngineLayers, FileOrdersBecomeDrawingPositions) {
  EngineHarness h;
  auto& e = *h.engine;
  EXPECT_EQ(masterNames(e), (std::vector<std::string>{"Backdrop", "Floor", "Label", "Front"}));
  EXPECT_EQ(e.getOrderOfLayer(1, "Front"), 3);
  EXPECT_EQ(e.getOrderOfLayer(0, "2"), 0);  // Backdrop by id
  EXPECT_EQ(e.getBottomLayer(), 0);         // Floor
  EXPECT_EQ(e.getTopLayer(), 3);            // Front
  EXPECT_EQ(e.getMiddleLayer(), 3);         // of two interactive layers, the upper one
  EXPECT_EQ(e.defaultGroup, std::dynamic_pointer_cast<Layer>(e.getLayer(0, "3"))->actorContainer);
  EXPECT_EQ(e.getNextLayerID(), 4);
  EXPECT_EQ(e.getNumberOfLayers(), 4);
  EXPECT_EQ(e.getLayer(1, "Nowhere"), nullptr);
  EXPECT_EQ(e.getLayer(0, "not a number"), e.getLayer(0, "0"));
  EXPECT_EQ(e.interactiveLayers->length(), 2);
  EXPECT_EQ(e.backgroundLayers->length(), 2);
}

TEST(EngineLayers, ActorsMoveForwardAndBackOverInteractiveLayersOnly) {
  EngineHarness h;
  auto& e = *h.engine;
  auto floor = std::dynamic_pointer_cast<Layer>(e.getLayer(0, "0"));
  auto front = std::dynamic_pointer_cast<Layer>(e.getLayer(0, "3"));
  auto a = actorOn(h, 0);
  auto b = actorOn(h, 3);
  ASSERT_EQ(a->parent(), floor->actorContainer.get());
  e.bringForward(a);  // over the Label background layer
  EXPECT_EQ(a->layerID, 3);
  EXPECT_EQ(a->parent(), front->actorContainer.get());
  e.bringForward(a);  // nothing above
  EXPECT_EQ(a->layerID, 3);
  EXPECT_EQ(front->actorContainer->getChildIndex(b), front->actorContainer->numChildren() - 2);
  e.bringToFront(b);  // re-added above its layer mates
  EXPECT_EQ(front->actorContainer->getChildIndex(b), front->actorContainer->numChildren() - 1);
  e.sendBackward(a);
  EXPECT_EQ(a->layerID, 0);
  e.moveToLayer(a, 1, "Nowhere");
  EXPECT_EQ(a->layerID, 0);
  e.moveToLayer(a, 1, "Front");
  EXPECT_EQ(a->layerID, 3);
  EXPECT_EQ(e.getNumberOfActorsWithinLayer(1, "Front"), front->actorContainer->numChildren());
  EXPECT_EQ(e.getNumberOfActorsWithinLayer(1, "Label"), 0);
}

TEST(EngineLayers, LayersAreReorderedInsertedAndRemovedAtRunTime) {
  EngineHarness h;
  auto& e = *h.engine;
  e.moveLayerToOrder(1, "Front", -3);
  EXPECT_EQ(masterNames(e).front(), "Front");
  EXPECT_EQ(e.getOrderOfLayer(1, "Front"), 3);  // the load-time order is kept
  EXPECT_EQ(e.getBottomLayer(), 3);
  e.moveLayerToOrder(1, "Front", 3);  // equals its order: not moved
  EXPECT_EQ(masterNames(e).front(), "Front");
  e.moveLayerToOrder(1, "Backdrop", 99);
  EXPECT_EQ(masterNames(e).back(), "Backdrop");

  auto extra = std::make_shared<Layer>(e.getNextLayerID(), "Extra", 0, 1, 1, 1, std::nullopt, nullptr);
  e.insertLayer(extra, 1);
  EXPECT_EQ(e.getLayer(1, "Extra"), extra);
  EXPECT_EQ(e.getLayer(0, "4"), extra);
  EXPECT_EQ(e.master->getChildIndex(extra), 1);
  auto a = actorOn(h, 4);  // not in the actor tables of layers: the default group takes it
  EXPECT_EQ(a->parent(), e.defaultGroup.get());
  e.removeLayer(extra);
  EXPECT_EQ(e.getLayer(1, "Extra"), nullptr);
  EXPECT_EQ(e.getNumberOfLayers(), 4);
}

TEST(EngineLayers, ScrollFactorsAndTheCameraMoveTheLayers) {
  EngineHarness h;
  auto& e = *h.engine;
  e.setScrollFactor(0, 0.5);
  auto floor = std::dynamic_pointer_cast<Layer>(e.getLayer(0, "0"));
  EXPECT_DOUBLE_EQ(floor->scrollFactorY, 0.5);
  Engine::cameraX = -100;
  e.update(10);
  EXPECT_EQ(floor->x(), -50);
  EXPECT_EQ(floor->overlay->x(), 100);  // overlays stay fixed on the screen
}

TEST(EngineLayers, ALayerNotesWhenTheCameraCrossesATileCell) {
  EngineHarness h;
  auto front = std::dynamic_pointer_cast<Layer>(h.engine->getLayer(0, "3"));
  Engine::SCALE = 4;  // 32-pixel cells are 128 screen pixels
  struct Case {
    double from, to;
    bool moved;
  } cases[] = {{-10, -120, false}, {-120, -130, true}, {0, 0, false}};
  for (auto& c : cases) {
    front->updatePosition(c.from, 0, 10);
    front->cameraMoved = false;
    front->updatePosition(c.to, 0, 10);
    EXPECT_EQ(front->cameraMoved, c.moved) << c.from << " -> " << c.to;
  }
  Engine::SCALE = 1;
}
