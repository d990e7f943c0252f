#pragma once
// The game's own mouse cursor ("CustomCursor"): the image of one of two cursor actors
// drawn at the mouse every frame on the layer "Cursor", the hotspot look while the
// room says the pointer is over something (CursorON), see-through while hidden, and
// the normal look greyed out while the game attribute Cutscene is true.

#include <memory>
#include <string>

#include "engine/behavior/SceneScript.h"

namespace com::quentyl {
namespace graphics {
class G;
}
namespace models {
class Actor;
namespace actor {
class ActorType;
}
}  // namespace models
}  // namespace com::quentyl

namespace scripts {

class Design_681_681_CustomCursor : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(Design_681_681_CustomCursor)
 public:
  using ActorPtr = std::shared_ptr<com::quentyl::models::Actor>;

  void _customEvent_HideCursor();
  void _customEvent_ShowCursor();
  void _customEvent_CursorON();
  void _customEvent_CursorOFF();
  void init() override;

  std::shared_ptr<com::quentyl::models::actor::ActorType> _CustomCursor;
  double _XOffset = 0;
  double _YOffset = 0;
  ActorPtr _CursorActor;
  std::string _CursorMode;
  ActorPtr _CursorActor2;
  bool _CursorON = false;
  double _CursorOpacity = 100;
  bool _CursorGreyedOut = false;

  static constexpr int32_t NORMAL_TYPE = 1158;
  static constexpr int32_t HOTSPOT_TYPE = 1160;

 private:
  ActorPtr createCursor(int32_t type);
  void draw(com::quentyl::graphics::G& g);
  void followCutscene();
};

}  // namespace scripts
