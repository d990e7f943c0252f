#pragma once
// The dialog timer behaviour: keeps the dialog lines on a countdown of whole seconds
// held in the game attributes DialogT1 (Dialog and Dialog2) and DialogT2
// (SystemDialog), writes the text "0" into the lines whose countdown has run out, and
// draws them in a wide box with a read-out of its counters. Its boxes were laid out
// for a taller screen than the stage: they lie below its bottom edge.

#include "engine/behavior/SceneScript.h"
#include "runtime/Value.h"

namespace com::quentyl::graphics {
class G;
}

namespace scripts {

class Design_62_62 : public com::quentyl::behavior::SceneScript {
  RT_OBJECT(Design_62_62)
 public:
  void init() override;
  void _customEvent_DialogTrigger();

  double _DialogTimer = 0;
  rt::Value _asd;
  double _DialogTimer2 = 0;

  static constexpr const char* PLACEHOLDER = "Dialog";

 private:
  void tick();
  void draw(com::quentyl::graphics::G& g);
};

}  // namespace scripts
