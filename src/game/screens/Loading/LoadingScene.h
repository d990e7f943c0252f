#pragma once
// What the loading scenes 107, 108, 111, 112, 48 and 49 share: their attributes (the
// loading text and its switch, and five counters kept as texts), the loading text drawn
// in the lower-right corner while it is switched on, and the two halves of a trip
// through a pair of loading scenes shown with that text.

#include <cstdint>
#include <string>

#include "engine/behavior/SceneScript.h"
#include "engine/behavior/ScriptClass.h"
#include "game/kit/LoadingRoad.h"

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
  // The first scene of a shown trip (111, 48): shows the text, frees the intro slides'
  // atlas when the trip starts from the last slide, marks the table's row for
  // Next_Scene, and 700 ms later switches at once to the second scene `next`.
  void markAndMoveOn(const kit::AtlasTable& atlases, int32_t next);

 public:
  static constexpr double MOVE_ON_DELAY_MS = 700;
  // The atlas of the intro slides.
  static constexpr int32_t SLIDES_ATLAS = 4;
};

// A loading scene that also keeps whether it has loaded (112 and 108).
class LoadingSceneWithFlag : public LoadingScene {
 public:
  std::string _loaded;

  template <class D>
  static com::quentyl::behavior::ScriptBuilder<D>& attributes(com::quentyl::behavior::ScriptBuilder<D>& c) {
    return LoadingScene::attributes(c).attribute("loaded", &D::_loaded);
  }

  static constexpr double LOADER_INTERVAL_MS = 200;

 protected:
  // The second scene of a shown trip (112, 49): shows the text, sets _loaded to "No",
  // cycles the text's dots every `dotsIntervalMs` and runs the loader (SceneLoader.h)
  // every 200 ms, both while the behaviour is enabled.
  void cycleDotsAndLoad(double dotsIntervalMs);
};

}  // namespace scripts
