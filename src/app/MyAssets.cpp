/*
 * Registers the project tables for reflection, defines the default controls whenever an instance
 * is created, and fills the scene list that Data hands in. The statics are reflected by name so
 * that code outside C++ can read the configuration. loadScenes reports preloader progress to Data
 * as it goes, but stores every scene even when no Data instance exists.
 */
#include "app/MyAssets.h"

#include "engine/Data.h"
#include "engine/Input.h"
#include "game/ids/Scenes.h"
#include "runtime/List.h"

namespace scripts {

RT_REFLECT(MyAssets, "scripts.MyAssets", rt::Object) {
  // Code that looks these statics up by name depends on these strings, not on the C++ member
  // names, so the two must be changed together.
  c.staticField("landscape", &MyAssets::landscape)
      .staticField("autorotate", &MyAssets::autorotate)
      .staticField("stretchToFit", &MyAssets::stretchToFit)
      .staticField("scaleToFit1", &MyAssets::scaleToFit1)
      .staticField("scaleToFit2", &MyAssets::scaleToFit2)
      .staticField("scaleToFit3", &MyAssets::scaleToFit3)
      .staticField("stageWidth", &MyAssets::stageWidth)
      .staticField("stageHeight", &MyAssets::stageHeight)
      .staticField("initSceneID", &MyAssets::initSceneID)
      .staticField("physicsMode", &MyAssets::physicsMode)
      .staticField("gameScale", &MyAssets::gameScale)
      .staticField("gameImageBase", &MyAssets::gameImageBase)
      .staticField("antialias", &MyAssets::antialias)
      .staticField("pixelsnap", &MyAssets::pixelsnap)
      .staticField("startInFullScreen", &MyAssets::startInFullScreen)
      .staticField("scaleMode", &MyAssets::scaleMode)
      .staticField("adPositionBottom", &MyAssets::adPositionBottom)
      .staticField("testAds", &MyAssets::testAds)
      .staticField("plumeID", &MyAssets::plumeID)
      .staticField("plumeID1", &MyAssets::plumeID1)
      .staticField("iosplumeID", &MyAssets::iosplumeID)
      .staticField("iosplumeID1", &MyAssets::iosplumeID1)
      .staticField("cpmstarID", &MyAssets::cpmstarID)
      .staticField("newgroundsID", &MyAssets::newgroundsID)
      .staticField("newgroundsKey", &MyAssets::newgroundsKey)
      .staticField("releaseMode", &MyAssets::releaseMode)
      .staticField("showConsole", &MyAssets::showConsole)
      .staticField("debugDraw", &MyAssets::debugDraw)
      .staticField("always1x", &MyAssets::always1x)
      .staticField("maxScale", &MyAssets::maxScale)
      .staticField("disableBackButton", &MyAssets::disableBackButton)
      .staticField("androidPublicKey", &MyAssets::androidPublicKey);
  // Exposes the two AssetLoader overrides by name.
  c.method("loadResources", &MyAssets::loadResources).method("loadScenes", &MyAssets::loadScenes);
}

namespace {

// Binds one control name to a list holding a single key code.
void defineControl(const char* name, int32_t keyCode) {
  auto keys = std::make_shared<rt::List>();
  keys->push(rt::Value(keyCode));
  com::quentyl::Input::define(name, keys);
}

}  // namespace

MyAssets::MyAssets() {
  // Input is enabled before the first control is defined.
  com::quentyl::Input::enable();
  defineControl("up", 38);
  defineControl("down", 40);
  defineControl("left", 37);
  defineControl("right", 39);
  defineControl("action1", 90);
  defineControl("action2", 88);
  defineControl("enter", 13);
  defineControl("Pause", 27);
}

void MyAssets::loadScenes(rt::IntMapPtr scenes) {
  // SCENES keeps the editor's order: it decides which progress value follows which scene.
  constexpr int32_t count = static_cast<int32_t>(sizeof SCENES / sizeof SCENES[0]);
  // Without a Data instance the scene names are still stored; only the progress reports are
  // skipped.
  auto data = com::quentyl::Data::instance;
  for (int32_t k = 0; k < count; ++k) {
    scenes->set(SCENES[k].id, rt::Value(SCENES[k].name));
    // Integer division keeps progress from 90 up to at most 99: for a count of 36, k from 0 to 3
    // reports 90, k = 4 reports 91, and the last step, k = 35, reports 90 + 350 / 36 = 99.
    if (data) data->updatePreloader(90 + k * 10 / count);
  }
}

}  // namespace scripts
