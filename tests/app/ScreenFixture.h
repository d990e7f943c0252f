/*
 * A scope guard for the app tests: its member initialisers copy nine MyAssets statics when it is
 * built, and its destructor writes them back, then resets the engine statics, the input state and
 * the screen capabilities override. Because the copies are taken at construction, it must exist
 * before a test changes any table static; as a fixture member or a first local it brackets the
 * whole test.
 */
#pragma once
// Shared by the app tests: saves and restores the project tables' statics and the
// engine statics that the start road writes.

#include <string>

#include "app/MyAssets.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "platform/system/Capabilities.h"

namespace app_tests {

class ProjectTablesGuard {
 public:
  ProjectTablesGuard() = default;
  // The engine statics are not restored from copies but put to fixed values: SCALE 1, IMG_BASE
  // empty, stage and engine released, the five device flags false, the screen scales and offsets
  // 0.
  ~ProjectTablesGuard() {
    using scripts::MyAssets;
    MyAssets::landscape = landscape_;
    MyAssets::stretchToFit = stretch_;
    MyAssets::scaleToFit1 = fit1_;
    MyAssets::scaleToFit2 = fit2_;
    MyAssets::scaleToFit3 = fit3_;
    MyAssets::stageWidth = width_;
    MyAssets::stageHeight = height_;
    MyAssets::maxScale = maxScale_;
    MyAssets::startInFullScreen = fullScreen_;
    using com::quentyl::Engine;
    Engine::SCALE = 1;
    Engine::IMG_BASE = "";
    Engine::stage.reset();
    Engine::engine.reset();
    Engine::isStandardIOS = Engine::isExtendedIOS = Engine::isIPhone6 = Engine::isIPhone6Plus = Engine::isTabletIOS =
        false;
    Engine::screenScaleX = Engine::screenScaleY = Engine::originalScaleX = Engine::originalScaleY = 0;
    Engine::screenOffsetX = Engine::screenOffsetY = 0;
    com::quentyl::Input::reset();
    platform::Capabilities::setOverride(std::nullopt);
  }
  // Copying is deleted so the saved values are written back by one owner only once.
  ProjectTablesGuard(const ProjectTablesGuard&) = delete;
  ProjectTablesGuard& operator=(const ProjectTablesGuard&) = delete;

 private:
  // Each member reads its static at the moment the guard is built, which is why no table write may
  // come before it.
  bool landscape_ = scripts::MyAssets::landscape;
  bool stretch_ = scripts::MyAssets::stretchToFit;
  bool fit1_ = scripts::MyAssets::scaleToFit1;
  bool fit2_ = scripts::MyAssets::scaleToFit2;
  bool fit3_ = scripts::MyAssets::scaleToFit3;
  int32_t width_ = scripts::MyAssets::stageWidth;
  int32_t height_ = scripts::MyAssets::stageHeight;
  double maxScale_ = scripts::MyAssets::maxScale;
  bool fullScreen_ = scripts::MyAssets::startInFullScreen;
};

}  // namespace app_tests
