#pragma once
// What the game-over screen (scene 15) and the end-of-preview screen (scene 116) share:
// their attributes and the steps the second takes from the first: the end-screen
// cursor, the end-screen font, the dimmed backdrop, the game-over music, the centred
// line and the title exit.

#include <memory>
#include <string>

#include "engine/behavior/SceneScript.h"
#include "engine/behavior/ScriptClass.h"

namespace com::quentyl {
namespace graphics {
class G;
}
namespace models {
class Actor;
class Font;
}  // namespace models
}  // namespace com::quentyl

namespace scripts {

class EndScreen : public com::quentyl::behavior::SceneScript {
 public:
  static constexpr int32_t CURSOR_TYPE = 1162;
  static constexpr int32_t BACKDROP_ACTOR = 1;
  static constexpr double BACKDROP_ALPHA = 0.2;
  static constexpr int32_t MUSIC = 123;
  static constexpr int32_t MUSIC_CHANNEL = 2;
  static constexpr const char* MUSIC_NAME = "GameOver";
  static constexpr const char* TEXT_LAYER = "Text";

  bool _CanSkip = false;
  std::string _HintText01 = "none";
  std::string _HintText02 = "none";
  bool _ShowText = false;
  std::shared_ptr<com::quentyl::models::Font> _DialogsTextFont;
  double _DialogTimer = 0;
  std::shared_ptr<com::quentyl::models::Actor> _Cursor;

  template <class D>
  static com::quentyl::behavior::ScriptBuilder<D>& attributes(com::quentyl::behavior::ScriptBuilder<D>& c) {
    return c.attribute("CanSkip", &D::_CanSkip)
        .attribute("HintText01", &D::_HintText01)
        .attribute("HintText02", &D::_HintText02)
        .attribute("ShowText", &D::_ShowText)
        .attribute("DialogsTextFont", &D::_DialogsTextFont)
        .attribute("DialogTimer", &D::_DialogTimer)
        .attribute("Cursor", &D::_Cursor);
  }

 protected:
  // The end-screen cursor, the end-screen font, the dimmed backdrop and the game-over
  // music, in this order.
  void setUpScreen();
  // The drawing font _DialogsTextFont, the drawing routed to the layer "Text" and the
  // origin at the screen's corner.
  void prepareDrawing(com::quentyl::graphics::G& g);
  // The text in g's current font, centred by its width in `font`, at y.
  static void drawCentredLine(com::quentyl::graphics::G& g, const com::quentyl::models::Font* font,
                              const std::string& text, double y);
  // Fades the music out over 0.8 s, silences every channel 900 ms later and switches
  // to the title screen with 1-second black fades.
  static void leaveForTitle();
};

}  // namespace scripts
