#pragma once
// Easing curves: each maps the elapsed fraction of a tween (0 to 1) to the fraction
// of the way from the start value to the end value. Every curve gives exactly 0 at 0
// and exactly 1 at 1; Elastic and Back overshoot in between. The curves are plain
// functions, usable without the tween facility, and can be looked up by name
// ("linear", "quadIn", "expoOut", "backInOut", ...).

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum class Ease : uint8_t {
  Linear,
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  QuartIn,
  QuartOut,
  QuartInOut,
  QuintIn,
  QuintOut,
  QuintInOut,
  SineIn,
  SineOut,
  SineInOut,
  ExpoIn,
  ExpoOut,
  ExpoInOut,
  ElasticIn,
  ElasticOut,
  ElasticInOut,
  BackIn,
  BackOut,
  BackInOut,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::BackInOut) + 1;

// The easing a tween gets when none is chosen.
inline constexpr Ease kDefaultEase = Ease::ExpoOut;

using EaseFunction = double (*)(double);

EaseFunction easeFunction(Ease e);
inline double ease(Ease e, double t) { return easeFunction(e)(t); }

// "linear", "quadIn", "quadOut", "quadInOut", ..., "backInOut". Matching ignores
// ASCII case, so "ExpoOut" and "expoout" find the same curve.
std::string_view easeName(Ease e);
std::optional<Ease> easeByName(std::string_view name);

}  // namespace platform
