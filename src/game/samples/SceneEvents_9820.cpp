/*
 * Sets up the sample physics room's click pattern. init creates the click actor off-scene at (-10,
 * -10) and moves it to each mouse release. Each region gets an entry listener that reacts only to
 * that actor, sends it back off-scene and traces the region's name. init then hooks the first
 * statue's mouse states and traces where the statue and the Door region lie on the screen.
 */
#include "game/samples/SceneEvents_9820.h"

#include "engine/Engine.h"
#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"
#include "engine/models/Region.h"
#include "game/kit/Behaviours.h"
#include "runtime/Trace.h"

namespace scripts {

using com::quentyl::Engine;
using com::quentyl::behavior::Script;
using com::quentyl::models::Actor;
using com::quentyl::models::Region;

namespace {

// Where a scene point lies on the screen (window pixels).
std::string onScreen(double x, double y) {
  // Scales the point, adds the screen offset and truncates to int. For example, with SCALE 2 and
  // offsets 10 and 5, the point (100, 40) gives "210 85".
  return std::to_string(static_cast<int>(x * Engine::SCALE + Engine::screenOffsetX)) + " " +
         std::to_string(static_cast<int>(y * Engine::SCALE + Engine::screenOffsetY));
}

}  // namespace

void SceneEvents_9820::init() {
  _ClickActor = Script::createActor(Script::getActorType(CLICK_TYPE), -10, -10, ACTOR_LAYER);
  addMouseReleasedListener(kit::scriptFn<>(*this, [](SceneEvents_9820& self) {
    if (const auto& c = self._ClickActor) {
      c->setX(Script::getMouseReleasedX());
      c->setY(Script::getMouseReleasedY());
    }
  }));

  auto regions = Script::getAllRegions();
  for (auto& value : regions->items) {
    auto region = value.as<Region>();
    if (!region) continue;
    const std::string name = region->getName();
    addActorEntersRegionListener(
        region, kit::scriptFn<const rt::Value&>(*this, [name](SceneEvents_9820& self, const rt::Value& actor) {
          const auto& c = self._ClickActor;
          // Compares identity with the click actor's pointer, so other bodies entering the region
          // are ignored.
          if (!c || actor.identity() != c.get()) return;
          c->setX(-10);
          c->setY(-10);
          RT_TRACE("Clicked region " + name);
        }));
  }

  std::string statueAt = "none";
  auto statues = Script::getActorsOfType(Script::getActorType(STATUE_TYPE));
  // Only the first statue is used. With no statue, or an empty list, no listener is added and
  // statueAt stays "none".
  if (auto statue = statues && !statues->empty() ? statues->get(0).as<Actor>() : nullptr) {
    addMouseOverActorListener(statue, rt::fn([](int32_t state) {
                                if (state == 1) RT_TRACE("Pointer on statue");
                                if (state == 5) RT_TRACE("Clicked statue");
                              }));
    statueAt = onScreen(statue->getXCenter(), statue->getYCenter());
  }
  std::string doorAt = "none";
  // If several regions are named Door, the last one in the list sets doorAt.
  for (auto& value : regions->items)
    if (auto region = value.as<Region>(); region && region->getName() == "Door")
      doorAt = onScreen(region->getX() + region->getWidth() / 2, region->getY() + region->getHeight() / 2);
  RT_TRACE("Physics hall ready: statue " + statueAt + " door " + doorAt);
}

using S = SceneEvents_9820;
RT_SCRIPT(S, "scripts.SceneEvents_9820", com::quentyl::behavior::SceneScript) {
  c.attribute("ClickActor", &S::_ClickActor);
}

}  // namespace scripts
