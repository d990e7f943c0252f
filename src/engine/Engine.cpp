#include "engine/Engine.h"

#include "runtime/ClassInfo.h"

namespace com::quentyl {

namespace {

// A static of the project tables, read by name: the engine does not know the game.
rt::Value projectSetting(const char* name) {
  const rt::ClassInfo* tables = rt::registry::find("scripts.MyAssets");
  const rt::StaticInfo* field = tables ? tables->staticField(name) : nullptr;
  return field ? field->get() : rt::Value();
}

}  // namespace

Engine::Engine(std::shared_ptr<platform::DisplayObjectContainer> root_) : root(std::move(root_)) {
  root->setMouseChildren(false);
  root->setMouseEnabled(false);
  isFullScreen = projectSetting("startInFullScreen").toBool();
  screenScaleX = originalScaleX = root->scaleX();
  screenScaleY = originalScaleY = root->scaleY();
  screenOffsetX = rt::truncToInt(root->x());
  screenOffsetY = rt::truncToInt(root->y());
  NO_PHYSICS = projectSetting("physicsMode").toInt() == 1;
}

}  // namespace com::quentyl
