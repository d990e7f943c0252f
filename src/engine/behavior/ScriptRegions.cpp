// Script statics: the scene's regions. Each forwards to the running engine; the region
// most recently created is remembered.

#include "engine/Engine.h"
#include "engine/behavior/Script.h"
#include "engine/models/Region.h"

namespace com::quentyl::behavior {

namespace {

// Stores the result even when it is null, so a creation call made without an engine clears
// lastCreatedRegion rather than keeping the older region.
Script::RegionPtr remember(Script::RegionPtr region) {
  Script::lastCreatedRegion = rt::Value(region);
  return region;
}

}  // namespace

// Gives null when the stored value is not a region.
Script::RegionPtr Script::getLastCreatedRegion() { return lastCreatedRegion.as<models::Region>(); }

rt::ListPtr Script::getAllRegions() {
  auto list = std::make_shared<rt::List>();
  if (engine && engine->regions)
    for (auto& [id, value] : *engine->regions)
      if (!value.isNull()) list->push(value);
  return list;
}

Script::RegionPtr Script::getRegion(int32_t id) { return engine ? engine->getRegion(id) : nullptr; }

void Script::removeRegion(int32_t id) {
  if (engine) engine->removeRegion(id);
}

Script::RegionPtr Script::createBoxRegion(double x, double y, double width, double height) {
  return remember(engine ? engine->createBoxRegion(x, y, width, height) : nullptr);
}

Script::RegionPtr Script::createCircularRegion(double x, double y, double radius) {
  return remember(engine ? engine->createCircularRegion(x, y, radius) : nullptr);
}

bool Script::isInRegion(const ActorPtr& actor, const RegionPtr& region) {
  return engine && engine->isInRegion(actor, region);
}

rt::ListPtr Script::getActorsInRegion(const RegionPtr& region) {
  auto list = std::make_shared<rt::List>();
  if (!region || !region->containedActors) return list;
  // Pushes one entry per key in containedActors. Without an engine each entry is null, so the list
  // length still equals the key count.
  for (int32_t id : region->containedActors->keys()) list->push(engine ? rt::Value(engine->getActor(id)) : rt::Value());
  return list;
}

}  // namespace com::quentyl::behavior
