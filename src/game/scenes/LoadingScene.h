#pragma once
// What the loading scenes 107, 108, 111 and 112 share: their attributes (the loading
// text and its switch, and five counters kept as texts) and the loading text drawn in
// the lower-right corner while it is switched on.

#include <string>

#include "engine/behavior/SceneScript.h"
#include "engine/behavior/ScriptClass.h"

namespace scripts {

class LoadingScene : public com::quentyl::behavior::SceneScript {
 public:
  bool _ShowLoadingText = false;
  std::string _LoadingText;
  std::string _A0 = "0";
  std::string _A1 = "0";
  std::string _A4 = "0";
  std::string _A6 = "0";
  std::string _A11 = "0";

  template <class D>
  static com::quentyl::behavior::ScriptBuilder<D>& attributes(com::quentyl::behavior::ScriptBuilder<D>& c) {
    return c.attribute("ShowLoadingText", &D::_ShowLoadingText)
        .attribute("LoadingText", &D::_LoadingText)
        .attribute("A0", &D::_A0)
        .attribute("A1", &D::_A1)
        .attribute("A4", &D::_A4)
        .attribute("A6", &D::_A6)
        .attribute("A11", &D::_A11);
  }

 protected:
  // _ShowLoadingText := true and _LoadingText := "Loading...", each announced.
  void showLoadingText();
  // Registers the drawing listener of the loading text (while the behaviour is enabled
  // and _ShowLoadingText is true).
  void drawLoadingTextEveryFrame();
};

// A loading scene that also keeps whether it has loaded (112 and 108).
class LoadingSceneWithFlag : public LoadingScene {
 public:
  std::string _loaded;

  template <class D>
  static com::quentyl::behavior::ScriptBuilder<D>& attributes(com::quentyl::behavior::ScriptBuilder<D>& c) {
    return LoadingScene::attributes(c).attribute("loaded", &D::_loaded);
  }
};

}  // namespace scripts
