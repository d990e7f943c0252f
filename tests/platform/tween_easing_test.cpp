/*
 * Checks the easing curves that map progress t from 0 to 1 onto an eased fraction. The tests cover
 * exact endpoints, known values worked out by hand, the relations between the in, out and in-out
 * forms, and the bounds of the curves that do and do not overshoot. Curves are also looked up by
 * name, in any case. Finally a curve is wrapped as a runtime value, either as one shared object
 * per curve or as its name string.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/tween/EasingValue.h"

using platform::Ease;
using platform::ease;
using platform::easeByName;
using platform::easeName;
using platform::kEaseCount;

namespace {

// The loops cast every integer from 0 to kEaseCount - 1, so the enum values must be contiguous
// from zero.
Ease at(int i) { return static_cast<Ease>(i); }

// The in, out and in-out forms of each family (Linear has one form only).
struct Family {
  const char* name;
  Ease in, out, inOut;
  bool overshoots;
};
const Family kFamilies[] = {
    {"quad", Ease::QuadIn, Ease::QuadOut, Ease::QuadInOut, false},
    {"cubic", Ease::CubicIn, Ease::CubicOut, Ease::CubicInOut, false},
    {"quart", Ease::QuartIn, Ease::QuartOut, Ease::QuartInOut, false},
    {"quint", Ease::QuintIn, Ease::QuintOut, Ease::QuintInOut, false},
    {"sine", Ease::SineIn, Ease::SineOut, Ease::SineInOut, false},
    {"expo", Ease::ExpoIn, Ease::ExpoOut, Ease::ExpoInOut, false},
    {"elastic", Ease::ElasticIn, Ease::ElasticOut, Ease::ElasticInOut, true},
    {"back", Ease::BackIn, Ease::BackOut, Ease::BackInOut, true},
};

}  // namespace

// Exact equality: an endpoint off by rounding would make a tween stop short of its target or jump
// at its start.
TEST(Easing, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
  for (int i = 0; i < kEaseCount; ++i) {
    SCOPED_TRACE(std::string(easeName(at(i))));
    EXPECT_EQ(ease(at(i), 0.0), 0.0);
    EXPECT_EQ(ease(at(i), 1.0), 1.0);
  }
}

// Each value follows from the curve's formula. QuadInOut at 0.25 is 2 × 0.25² = 0.125. ExpoInOut
// at 0.25 is half of ExpoIn at 0.5, that is 1/64. BackIn at 0.5 is t² × (2.70158 × t − 1.70158).
TEST(Easing, KnownValuesAtTheMiddleAndAQuarter) {
  struct Case {
    Ease e;
    double t, want;
  };
  const Case cases[] = {
      {Ease::Linear, 0.5, 0.5},
      {Ease::Linear, 0.25, 0.25},
      {Ease::QuadIn, 0.5, 0.25},
      {Ease::QuadOut, 0.5, 0.75},
      {Ease::QuadInOut, 0.25, 0.125},
      {Ease::CubicIn, 0.5, 0.125},
      {Ease::CubicOut, 0.5, 0.875},
      {Ease::CubicInOut, 0.25, 0.0625},
      {Ease::QuartIn, 0.5, 0.0625},
      {Ease::QuartOut, 0.5, 0.9375},
      {Ease::QuartInOut, 0.25, 0.03125},
      {Ease::QuintIn, 0.5, 0.03125},
      {Ease::QuintOut, 0.5, 0.96875},
      {Ease::QuintInOut, 0.25, 0.015625},
      {Ease::SineIn, 0.5, 1 - std::sqrt(0.5)},
      {Ease::SineOut, 0.5, std::sqrt(0.5)},
      {Ease::SineInOut, 0.25, (1 - std::sqrt(0.5)) / 2},
      {Ease::ExpoIn, 0.5, 1.0 / 32},
      {Ease::ExpoOut, 0.5, 1 - 1.0 / 32},
      {Ease::ExpoInOut, 0.25, 1.0 / 64},
      {Ease::BackIn, 0.5, 0.25 * (2.70158 * 0.5 - 1.70158)},
      {Ease::BackOut, 0.5, 1 - 0.25 * (2.70158 * 0.5 - 1.70158)},
      // Halfway, the wave of elastic out is at half of its amplitude of 2^-5.
      {Ease::ElasticOut, 0.5, 1 + 1.0 / 64},
  };
  // A tolerance of 1e-12 leaves room only for rounding, not for a different formula.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(easeName(c.e)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(ease(c.e, c.t), c.want, 1e-12);
  }
}

// Over 101 samples, out(t) = 1 − in(1 − t), and the in-out form has point symmetry about (0.5,
// 0.5).
TEST(Easing, OutFormsMirrorInFormsAndInOutFormsAreSymmetric) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.name);
    for (int k = 0; k <= 100; ++k) {
      const double t = k / 100.0;
      EXPECT_NEAR(ease(f.out, t), 1 - ease(f.in, 1 - t), 1e-12) << "t=" << t;
      EXPECT_NEAR(ease(f.inOut, t), 1 - ease(f.inOut, 1 - t), 1e-12) << "t=" << t;
    }
    EXPECT_NEAR(ease(f.inOut, 0.5), 0.5, 1e-12);
  }
}

// For t below 0.5, inOut(t) = in(2t) / 2; k < 50 keeps t at 0.49 or less.
TEST(Easing, InOutFormsRunTheInFormAtDoubleSpeedInTheFirstHalf) {
  // The overshooting families are left out: their in-out forms use a longer period
  // (elastic) and a larger overshoot (back) than their in forms.
  for (const Family& f : kFamilies) {
    if (f.overshoots) continue;
    SCOPED_TRACE(f.name);
    for (int k = 0; k < 50; ++k) {
      const double t = k / 100.0;
      EXPECT_NEAR(ease(f.inOut, t), ease(f.in, 2 * t) / 2, 1e-12) << "t=" << t;
    }
  }
}

// Over 1001 samples each value is at least the one before, which starts at 0, so the curve also
// never drops below 0.
TEST(Easing, CurvesWithoutOvershootNeverGoBackAndStayWithinZeroToOne) {
  for (const Family& f : kFamilies) {
    if (f.overshoots) continue;
    for (Ease e : {f.in, f.out, f.inOut}) {
      SCOPED_TRACE(std::string(easeName(e)));
      double last = 0;
      for (int k = 0; k <= 1000; ++k) {
        const double v = ease(e, k / 1000.0);
        EXPECT_GE(v, last) << "k=" << k;
        EXPECT_LE(v, 1.0);
        last = v;
      }
    }
  }
}

TEST(Easing, BackAndElasticOvershootOnTheirSide) {
  // lo starts at 0 and hi at 1, so only excursions outside 0–1 change them.
  auto range = [](Ease e) {
    double lo = 0, hi = 1;
    for (int k = 0; k <= 1000; ++k) {
      const double v = ease(e, k / 1000.0);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    return std::pair{lo, hi};
  };
  EXPECT_NEAR(range(Ease::BackIn).first, -0.1, 0.002);  // about 10 % behind the start
  // An upper bound of exactly 1 means BackIn never passes its end; BackOut likewise never goes
  // below its start.
  EXPECT_EQ(range(Ease::BackIn).second, 1.0);
  EXPECT_NEAR(range(Ease::BackOut).second, 1.1, 0.002);
  EXPECT_EQ(range(Ease::BackOut).first, 0.0);
  EXPECT_LT(range(Ease::ElasticIn).first, -0.1);
  EXPECT_GT(range(Ease::ElasticOut).second, 1.1);
  EXPECT_LT(range(Ease::ElasticInOut).first, 0.0);
  EXPECT_GT(range(Ease::ElasticInOut).second, 1.0);
}

TEST(Easing, TheDefaultIsExponentialEaseOut) { EXPECT_EQ(platform::kDefaultEase, Ease::ExpoOut); }

// Upper-casing a name such as "quadInOut" to "QUADINOUT" must still find the same curve.
TEST(EasingNames, EveryCurveIsFoundByItsNameInAnyCase) {
  for (int i = 0; i < kEaseCount; ++i) {
    std::string name(easeName(at(i)));
    EXPECT_EQ(easeByName(name), at(i)) << name;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(easeByName(name), at(i)) << name;
  }
  EXPECT_EQ(easeByName("expoOut"), Ease::ExpoOut);
  EXPECT_EQ(easeByName("linear"), Ease::Linear);
  EXPECT_EQ(easeByName("backInOut"), Ease::BackInOut);
}

TEST(EasingNames, UnknownNamesFindNothing) {
  // Rejects the empty name, a family name alone, other naming styles, a trailing extra, a family
  // that does not exist, and an extra word after "linear".
  for (const char* name : {"", "expo", "easeOut", "quadInOutX", "bounceOut", "linearNone"})
    EXPECT_FALSE(easeByName(name).has_value()) << name;
}

// same() compares identity, so each curve must always give back the same object. easingOf accepts
// that object or a name string; no value, a number or an unknown name give nothing.
TEST(EasingValues, AValueNamesACurveByItsSharedObjectOrByItsName) {
  const rt::Value quad = platform::easingValue(Ease::QuadInOut);
  EXPECT_TRUE(quad.same(platform::easingValue(Ease::QuadInOut)));
  EXPECT_FALSE(quad.same(platform::easingValue(Ease::QuadIn)));
  EXPECT_EQ(quad.toString(), "quadInOut");
  EXPECT_EQ(platform::easingOf(quad), Ease::QuadInOut);
  EXPECT_EQ(platform::easingOf(rt::Value("sineOut")), Ease::SineOut);
  EXPECT_FALSE(platform::easingOf(rt::Value()).has_value());
  EXPECT_FALSE(platform::easingOf(rt::Value(3)).has_value());
  EXPECT_FALSE(platform::easingOf(rt::Value("wobble")).has_value());
}
