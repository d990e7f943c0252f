#include "app/MyAssets.h"

#include "engine/Data.h"
#include "engine/Input.h"
#include "runtime/List.h"

namespace scripts {

RT_REFLECT(MyAssets, "scripts.MyAssets", rt::Object) {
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
  c.method("loadResources", &MyAssets::loadResources).method("loadScenes", &MyAssets::loadScenes);
}

namespace {

void defineControl(const char* name, int32_t keyCode) {
  auto keys = std::make_shared<rt::List>();
  keys->push(rt::Value(keyCode));
  com::quentyl::Input::define(name, keys);
}

}  // namespace

MyAssets::MyAssets() {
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
  // In the editor's order; it only decides which progress value follows which scene.
  static constexpr struct {
    int32_t id;
    const char* name;
  } kScenes[] = {
      {15, "GameOver_Scene"},       {20, "Scene_Puzzle_Books"},     {21, "Scene_Hall01"},
      {22, "Scene_Livingroom1"},    {23, "Scene_Hall01_Death01"},   {24, "Scene_Corridor2"},
      {25, "Scene_Hall02"},         {26, "Scene_Corridor3"},        {27, "Scene_Corridor1"},
      {28, "Scene_Bedroom"},        {29, "Scene_DiningRoom"},       {31, "Scene_Hall01_Intro"},
      {32, "Scene_KidRoom"},        {35, "Scene_Livingroom2"},      {36, "Scene_Studio"},
      {103, "Scene_ClosetDoor"},    {42, "Title_Screen01"},         {106, "Scene_UnderBed"},
      {43, "Intro_Scene01"},        {107, "Scene_QuickLoad1"},      {44, "Intro_Scene02"},
      {108, "Scene_QuickLoad2"},    {45, "Intro_Scene03"},          {46, "Intro_Scene04"},
      {47, "Scene_Closet"},         {111, "Scene_IntroLoading"},    {48, "Scene_Loading"},
      {112, "Scene_IntroLoading2"}, {49, "Scene_Loading2"},         {50, "Journal_Scene"},
      {114, "Intro_Screen_Warning"}, {51, "Scene_Bedroom_Tutorial"}, {52, "aaa Code Snippets"},
      {116, "GameOver_Scene2"},     {55, "Scene_DiningRoom02"},     {61, "Intro_Screen1"},
  };
  constexpr int32_t count = static_cast<int32_t>(sizeof kScenes / sizeof kScenes[0]);
  auto data = com::quentyl::Data::instance;
  for (int32_t k = 0; k < count; ++k) {
    scenes->set(kScenes[k].id, rt::Value(kScenes[k].name));
    if (data) data->updatePreloader(90 + k * 10 / count);
  }
}

}  // namespace scripts
