#include "game/behaviours/Design_144_144_Lensev01.h"

#include "engine/behavior/ScriptClass.h"
#include "engine/models/Actor.h"

namespace scripts {

using D = Design_144_144_Lensev01;
RT_SCRIPT(D, "scripts.Design_144_144_Lensev01", com::quentyl::behavior::SceneScript) {
  c.attribute("Focus", &D::_Focus).attribute("Lens", &D::_Lens).attribute("Counter", &D::_Counter);
}

}  // namespace scripts
