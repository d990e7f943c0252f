#pragma once
// The easings the actor scripts hand to their tweens, as the values the actor's tween
// operations take.

#include "platform/tween/EasingValue.h"

namespace scripts::easing {

inline rt::Value linear() { return platform::easingValue(platform::Ease::Linear); }
inline rt::Value quadIn() { return platform::easingValue(platform::Ease::QuadIn); }
inline rt::Value quadInOut() { return platform::easingValue(platform::Ease::QuadInOut); }
inline rt::Value elasticInOut() { return platform::easingValue(platform::Ease::ElasticInOut); }

}  // namespace scripts::easing
