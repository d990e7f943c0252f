/*
 * Defines each curve as a plain function of t, pairs the curves with their names in one table
 * indexed by the Ease value, and finds a curve by enum or by name. The table must follow the
 * enum's order, because easeFunction and easeName index it by the enum value and easeByName turns
 * a table position back into an Ease.
 */
#include "platform/tween/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double kPi = std::numbers::pi;

double linear(double t) { return t; }

// Powers: in is t^n, out mirrors it, in-out joins the two halves at 0.5.
template <int N>
double powIn(double t) {
  // powIn<3>(0.5) is 0.125, so powOut<3>(0.5) is 1 - 0.125 = 0.875.
  double r = 1;
  for (int i = 0; i < N; ++i) r *= t;
  return r;
}
template <int N>
double powOut(double t) {
  return 1 - powIn<N>(1 - t);
}
template <int N>
double powInOut(double t) {
  // Cubic in-out at 0.25 gives powIn<3>(0.5)/2 = 0.0625, and at 0.75 gives 1 - 0.0625 = 0.9375.
  // Both halves give 0.5 at t = 0.5.
  return t < 0.5 ? powIn<N>(2 * t) / 2 : 1 - powIn<N>(2 - 2 * t) / 2;
}

// cos(pi/2) is not exactly zero in doubles, so t >= 1 returns 1 directly.
double sineIn(double t) { return t >= 1 ? 1 : 1 - std::cos(t * kPi / 2); }
double sineOut(double t) { return std::sin(t * kPi / 2); }
double sineInOut(double t) { return t >= 1 ? 1 : (1 - std::cos(t * kPi)) / 2; }

// The exponential curves reach exactly 0 and 1 at their ends (the bare formula
// misses them by 2^-10).
double expoIn(double t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
double expoOut(double t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t); }
double expoInOut(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // At t = 0.25 the first half gives 2^-5 / 2 = 1/64.
  return t < 0.5 ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
}

// A decaying sine of amplitude 1; period 0.3 of the duration (0.45 for in-out).
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticInOutPeriod = 0.45;
double elasticIn(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const double s = kElasticPeriod / 4;
  // s = 0.075 puts the sine's trough at t = 1, so the curve arrives at 1 there. The 2^(10(t-1))
  // factor shrinks the swing toward t = 0.
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / kElasticPeriod);
}
double elasticOut(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const double s = kElasticPeriod / 4;
  return std::exp2(-10 * t) * std::sin((t - s) * 2 * kPi / kElasticPeriod) + 1;
}
double elasticInOut(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const double s = kElasticInOutPeriod / 4;
  const double u = 2 * t - 1;
  const double wave = std::sin((u - s) * 2 * kPi / kElasticInOutPeriod);
  // u runs from -1 to 1. Both halves give 0.5 at u = 0, where the wave is -1.
  return u < 0 ? -0.5 * std::exp2(10 * u) * wave : 0.5 * std::exp2(-10 * u) * wave + 1;
}

// Overshoot of about 10 % before (in) or after (out) the move.
constexpr double kBack = 1.70158;
// About 2.595.
constexpr double kBackInOut = kBack * 1.525;
// backIn dips below 0 before it rises: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), which is
// about -0.0877.
double backIn(double t) { return t >= 1 ? 1 : t * t * ((kBack + 1) * t - kBack); }
double backOut(double t) {
  if (t <= 0) return 0;
  const double u = t - 1;
  // At t = 0 the formula gives -(k+1) + k + 1, which is 0 only up to rounding, hence the guard
  // above.
  return u * u * ((kBack + 1) * u + kBack) + 1;
}
double backInOut(double t) {
  if (t < 0.5) {
    const double u = 2 * t;
    return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
  }
  const double u = 2 * t - 2;
  return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

struct Entry {
  std::string_view name;
  EaseFunction fn;
};

// Entries follow the Ease enum's order. Since the array has kEaseCount entries, an enum value
// without an entry would get an empty name and a null function.
constexpr std::array<Entry, kEaseCount> kTable{{
    {"linear", linear},          {"quadIn", powIn<2>},
    {"quadOut", powOut<2>},      {"quadInOut", powInOut<2>},
    {"cubicIn", powIn<3>},       {"cubicOut", powOut<3>},
    {"cubicInOut", powInOut<3>}, {"quartIn", powIn<4>},
    {"quartOut", powOut<4>},     {"quartInOut", powInOut<4>},
    {"quintIn", powIn<5>},       {"quintOut", powOut<5>},
    {"quintInOut", powInOut<5>}, {"sineIn", sineIn},
    {"sineOut", sineOut},        {"sineInOut", sineInOut},
    {"expoIn", expoIn},          {"expoOut", expoOut},
    {"expoInOut", expoInOut},    {"elasticIn", elasticIn},
    {"elasticOut", elasticOut},  {"elasticInOut", elasticInOut},
    {"backIn", backIn},          {"backOut", backOut},
    {"backInOut", backInOut},
}};

// Only ASCII letters are lowered; every other byte must match exactly.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

EaseFunction easeFunction(Ease e) { return kTable[static_cast<size_t>(e)].fn; }

std::string_view easeName(Ease e) { return kTable[static_cast<size_t>(e)].name; }

std::optional<Ease> easeByName(std::string_view name) {
  // Scans all 25 entries, and the position of the first match is the Ease value.
  for (size_t i = 0; i < kTable.size(); ++i)
    if (sameIgnoringCase(kTable[i].name, name)) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace platform
