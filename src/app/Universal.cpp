/*
 * Starts the game's display tree. main gives the stage a top-left, unscaled layout and adds a new
 * Universal to the application root. The Universal waits for its added-to-stage event; init then
 * switches to full screen when the project tables ask for it, scales the screen through
 * initScreen, and creates the Engine last, with this object as its root container. The reflection
 * block lets the runtime call these methods by name.
 */
#include "app/Universal.h"

#include "app/MyAssets.h"
#include "engine/Engine.h"
#include "platform/app/Application.h"

namespace app {

RT_REFLECT(Universal, "Universal", platform::Sprite) {
  c.method("onAdded", &Universal::onAdded)
      .method("init", &Universal::init)
      .method("onKeyDown", &Universal::onKeyDown)
      .method("initServices", &Universal::initServices)
      .rawMethod("initScreen", [](Universal& self, rt::Args a) {
        if (a.empty() || a[0].isNull())
          self.initScreen();
        else
          self.initScreen(a[0].toBool());
        return rt::Value();
      });
  c.staticMethod("main", &Universal::main);
}

namespace {

void prepareStage(platform::Stage& stage) {
  stage.setAlign(platform::StageAlign::TopLeft);
  stage.setScaleMode(platform::StageScaleMode::NoScale);
}

}  // namespace

// The set-up waits for this event because it needs stage() to be non-null.
Universal::Universal() { addEventListener(platform::Event::ADDED_TO_STAGE, rt::bindMethod<&Universal::onAdded>(this)); }

void Universal::main() {
  auto* application = platform::Application::current();
  prepareStage(application->stage());
  application->root()->addChild(std::make_shared<Universal>());
}

void Universal::onAdded(platform::EventPtr) { init(); }

void Universal::init() {
  initServices();
  // Removing the listener here means a later re-add to the stage does not run the set-up again.
  removeEventListener(platform::Event::ADDED_TO_STAGE, rt::bindMethod<&Universal::onAdded>(this));
  if (scripts::MyAssets::startInFullScreen) {
    // The display state is switched before initScreen(true), which then measures the device's
    // screen resolution rather than the window.
    stage()->setDisplayState(platform::StageDisplayState::FullScreenInteractive);
    initScreen(true);
    stage()->addEventListener(platform::KeyboardEvent::KEY_DOWN, rt::bindMethod<&Universal::onKeyDown>(this), false, 2);
  } else {
    initScreen();
  }
  // The engine comes last so it starts with Engine::SCALE, IMG_BASE and the stage already chosen
  // by initScreen.
  com::quentyl::Engine::engine = std::make_shared<com::quentyl::Engine>(
      std::static_pointer_cast<platform::DisplayObjectContainer>(shared_from_this()));
}

void Universal::onKeyDown(platform::KeyboardEventPtr) {}

void Universal::initServices() {}

}  // namespace app
