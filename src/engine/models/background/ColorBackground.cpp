#include "engine/models/background/ColorBackground.h"

namespace com::quentyl::models::background {

RT_REFLECT(ColorBackground, "com.quentyl.models.background.ColorBackground", Resource) {
  c.field("bgColor", &ColorBackground::bgColor);
}

}  // namespace com::quentyl::models::background
