#pragma once
// A flickering light whose light and shadow are actors of the scene named by the
// attachment's attribute values (FlickerLight).

#include "game/behaviours/FlickerLight.h"

namespace scripts {

class Design_178_178 : public FlickerLight {
  RT_OBJECT(Design_178_178)
};

}  // namespace scripts
