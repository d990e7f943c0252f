#include "engine/models/background/GradientBackground.h"

namespace com::quentyl::models::background {

RT_REFLECT(GradientBackground, "com.quentyl.models.background.GradientBackground", Resource) {
  c.field("topColor", &GradientBackground::topColor).field("bottomColor", &GradientBackground::bottomColor);
}

}  // namespace com::quentyl::models::background
