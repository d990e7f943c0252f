// Engine: the once-per-frame draw pass (overlays cleared and handed to drawing
// listeners, tile layers redrawn when the view crossed a cell, a cell was set or an
// animated tile in their drawn window changed frame, the running transition drawn, the first
// shader pass armed) and the list of shader passes.

#include <cmath>

#include "engine/Engine.h"
#include "engine/graphics/G.h"
#include "engine/graphics/shaders/PostProcess.h"
#include "engine/graphics/transitions/Transition.h"
#include "engine/models/Actor.h"
#include "engine/models/scene/Layer.h"
#include "engine/utils/Utils.h"
#include "runtime/Trace.h"

namespace com::quentyl {

using graphics::shaders::PostProcess;
using models::Actor;
using models::scene::Layer;

void Engine::draw() {
  if (interactiveLayers)
    for (auto& v : interactiveLayers->items)
      if (auto layer = v.as<Layer>()) {
        // Overlays are wiped before any listener runs, so each frame's drawing starts blank.
        layer->overlay->graphics().clear();
        layer->bitmapOverlay->graphics().clear();
      }

  if (hudActors && !hudActors->empty())
    for (int32_t id : hudActors->keys()) {
      // Dead or recycled actors leave the HUD table.
      auto a = hudActors->get(id).as<Actor>();
      if (a && (a->dead || a->recycled)) hudActors->remove(a->ID);
    }

  if (allActors && !allActors->empty()) {
    // Actors with drawing listeners are gathered first, so listeners that change the actor table
    // cannot disturb the walk.
    std::vector<std::shared_ptr<Actor>> drawing;
    for (auto& [id, v] : *allActors)
      if (auto a = v.as<Actor>(); a && a->whenDrawingListeners && !a->whenDrawingListeners->empty())
        drawing.push_back(a);
    for (auto& a : drawing) {
      auto layer = layers ? layers->get(a->layerID).as<Layer>() : nullptr;
      // An actor whose layer is not in the table draws nothing.
      if (!layer) continue;
      layer->drawnOn = true;
      g->graphics = layer->overlay->graphicsPtr();
      g->canvas = layer->bitmapOverlay;
      g->translateToActor(a);
      // Settings are reset per actor so one listener's colours or styles do not carry over to the
      // next.
      g->resetGraphicsSettings();
      invokeListeners4(a->whenDrawingListeners, rt::Value(g), 0, 0);
    }
  }

  if (interactiveLayers)
    for (auto& v : interactiveLayers->items)
      if (auto layer = v.as<Layer>(); layer && (layer->cameraMoved || tileUpdated || layer->tiles->needsRedraw())) {
        // Each layer is drawn at its own parallax offset: a scroll factor of 0.5 with cameraX -200
        // draws at -100.
        layer->tiles->draw(rt::truncToInt(layer->scrollFactorX * cameraX),
                           rt::truncToInt(layer->scrollFactorY * cameraY));
        layer->cameraMoved = false;
      }
  // The cell flag is shared by all layers, so it is cleared only after every layer had its chance.
  tileUpdated = false;

  g->graphics = transitionLayer->graphicsPtr();
  g->canvas = transitionBitmapLayer;
  g->translateToScreen();
  g->graphics->clear();
  g->canvas->graphics().clear();
  g->resetGraphicsSettings();
  // Scene-wide listeners draw in screen coordinates on the transition layer, cleared each frame.
  if (whenDrawingListeners) invokeListeners4(whenDrawingListeners, rt::Value(g), 0, 0);

  // A running leave transition is drawn in place of the enter one.
  if (leave && leave->isActive())
    leave->draw(rt::Value());
  else if (enter && enter->isActive())
    enter->draw(rt::Value());

  if (shaders && !shaders->empty())
    if (auto first = shaders->get(0).as<PostProcess>()) first->capture();
}

void Engine::addShader(const PostProcessPtr& pass, bool addToDisplayTree) {
  if (!pass) return;
  // A pass without its own target replaces the shaders: finding any such pass already listed
  // clears the whole list, targeted passes included.
  if (shaders && !pass->renderTo) {
    for (auto& v : shaders->items)
      if (auto existing = v.as<PostProcess>(); existing && !existing->renderTo) {
        RT_TRACE("Enabling a shader over an existing shader. Clearing existing shader first.");
        clearShaders();
        break;
      }
  }
  if (addToDisplayTree) shaderLayer->addChild(pass);
  if (!shaders) shaders = std::make_shared<rt::List>();
  shaders->push(rt::Value(pass));
}

void Engine::clearShaders() {
  utils::Utils::removeAllChildren(shaderLayer);
  shaders = std::make_shared<rt::List>();
}

void Engine::resetShaders() {
  if (!shaders) return;
  for (auto& v : shaders->items)
    if (auto pass = v.as<PostProcess>()) pass->rebuild();
}

void Engine::toggleShadersForHUD() {
  if (!shaderLayer || !hudLayer || !root) return;
  if (shaderLayer->parent() != root.get() || hudLayer->parent() != root.get()) return;
  // Only when both layers are direct children of the root; the swap changes which draws on top.
  root->swapChildren(shaderLayer, hudLayer);
}

}  // namespace com::quentyl
