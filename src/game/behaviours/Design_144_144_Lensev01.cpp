/*
 * Registers the lens scene script under its runtime class name, exposing the Focus and Lens actors
 * and a Counter as attributes.
 */
#include "game/behaviours/Design_144_144_Lensev01.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"

namespace scripts {

RT_SCRIPT(Design_144_144_Lensev01, "scripts.Design_144_144_Lensev01", com::quentyl::behavior::SceneScript) {
  c.attribute("Focus", &Design_144_144_Lensev01::_Focus)
      .attribute("Lens", &Design_144_144_Lensev01::_Lens)
      .attribute("Counter", &Design_144_144_Lensev01::_Counter);
}

}  // namespace scripts
