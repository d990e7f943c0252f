// The draw pass: overlays handed to drawing listeners, tile layers redrawn only when
// needed, the HUD registry, and the list of shader passes.

#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/Data.h"
#include "engine/graphics/G.h"
#include "engine/graphics/shaders/PostProcess.h"
#include "engine/models/Actor.h"
#include "engine/models/actor/ActorType.h"
#include "engine/models/scene/Layer.h"

using com::quentyl::Engine;
using com::quentyl::graphics::G;
using com::quentyl::graphics::shaders::PostProcess;
using com::quentyl::models::scene::Layer;
using engine_testing::EngineHarness;
using engine_testing::Traces;

// An actor of type 9001 is made on layer 3; its drawing listener records the graphics it is handed
// and its x, and a scene drawing listener records its graphics and the drawActor flag.
TEST(EngineDraw, DrawingListenersGetTheOverlayOfTheirLayerOrTheTransitionLayer) {
  EngineHarness h;
  auto& e = *h.engine;
  auto type = com::quentyl::Data::get()->resources->get(9001).as<com::quentyl::models::actor::ActorType>();
  auto actor = e.createActorOfType(type, 10, 20, 3);
  // With 0 as the first argument the layer is found by its ID, here the layer the actor was made
  // on.
  auto front = std::dynamic_pointer_cast<Layer>(e.getLayer(0, "3"));
  platform::Graphics* actorTarget = nullptr;
  double gx = -1;
  actor->whenDrawingListeners->push(rt::Value(rt::fn([&](std::shared_ptr<G> g, double, double) {
    actorTarget = g->graphics.get();
    gx = g->x;
    g->graphics->beginFill(0xFF0000);
    g->graphics->drawRect(0, 0, 5, 5);
  })));
  platform::Graphics* sceneTarget = nullptr;
  bool drawActor = true;
  e.whenDrawingListeners->push(rt::Value(rt::fn([&](std::shared_ptr<G> g) {
    sceneTarget = g->graphics.get();
    drawActor = g->drawActor;
  })));
  // Cleared so that the check after the frame shows that the draw pass set it again.
  front->drawnOn = false;
  h.frameAfter(16);
  EXPECT_EQ(actorTarget, &front->overlay->graphics());
  // The listener's x is the actor's colX times the engine's scaleX.
  EXPECT_DOUBLE_EQ(gx, e.g->scaleX * actor->colX);
  EXPECT_TRUE(front->drawnOn);
  EXPECT_EQ(sceneTarget, &e.transitionLayer->graphics());
  // Scene listeners draw on the transition layer rather than on a layer's overlay, and they see
  // drawActor as false.
  EXPECT_FALSE(drawActor);

  // Overlays are cleared before the listeners draw again.
  actor->whenDrawingListeners->clear();
  h.frameAfter(16);
  platform::Rectangle r;
  // bounds returning false is read as the overlay holding no drawing once the listener list is
  // empty.
  EXPECT_FALSE(front->overlay->graphics().bounds(r));
}

TEST(EngineDraw, TileLayersRedrawOnlyWhenTheCameraCrossedACell) {
  EngineHarness h;
  auto front = std::dynamic_pointer_cast<Layer>(h.engine->getLayer(0, "0"));  // the floor's tiles
  h.frameAfter(16);
  // The first frame draws the tiles at least once, and later frames are compared against this
  // count.
  int drawn = front->tiles->drawCount;
  EXPECT_GE(drawn, 1);
  h.frames(3, 16);
  EXPECT_EQ(front->tiles->drawCount, drawn);
  Engine::cameraX = -64;  // two cells at scale 1
  h.frameAfter(16);
  // The move of two cells costs a single redraw, not one for each cell.
  EXPECT_EQ(front->tiles->drawCount, drawn + 1);
}

TEST(EngineDraw, DeadActorsLeaveTheHudRegistry) {
  EngineHarness h;
  auto type = com::quentyl::Data::get()->resources->get(9001).as<com::quentyl::models::actor::ActorType>();
  auto actor = h.engine->createActorOfType(type, 10, 20, 3);
  h.engine->addHUDActor(actor);
  h.frameAfter(16);
  EXPECT_TRUE(h.engine->hudActors->exists(actor->ID));
  // Marking the actor dead is enough: the next frame drops it from the registry by its ID.
  actor->dead = true;
  h.frameAfter(16);
  EXPECT_FALSE(h.engine->hudActors->exists(actor->ID));
}

TEST(EngineDraw, OnlyOneShaderPassDrawsToTheScreen) {
  EngineHarness h({61, true});
  auto& e = *h.engine;
  auto pass = [] { return std::make_shared<PostProcess>("void main() { gl_FragColor = vec4(1.0); }", true); };
  Traces traces;
  auto first = pass();
  auto chained = pass();
  // The chained pass is pointed at the first, and adding it with false puts nothing in the trace.
  chained->set_to(first);
  e.addShader(first);
  e.addShader(chained, false);
  EXPECT_EQ(traces.lines.size(), 0u);
  auto second = pass();
  e.addShader(second);
  // Adding a second screen pass with the default argument traces once and drops the first, leaving
  // one pass and one child of the shader layer.
  EXPECT_EQ(traces.count("Enabling a shader over an existing shader. Clearing existing shader first."), 1);
  ASSERT_EQ(e.shaders->length(), 1);
  EXPECT_EQ(e.shaderLayer->numChildren(), 1);
  EXPECT_EQ(e.shaderLayer->getChildAt(0), second);

  auto start = e.root->children();
  e.toggleShadersForHUD();
  // Root children start as color 0, master 1, HUD 2, transition 3, debug 4 and shader 5; one
  // toggle swaps HUD and shader to 5 and 2.
  EXPECT_EQ(e.root->getChildIndex(e.hudLayer), 5);
  EXPECT_EQ(e.root->getChildIndex(e.shaderLayer), 2);
  e.toggleShadersForHUD();
  EXPECT_EQ(e.root->children(), start);
  e.clearShaders();
}
