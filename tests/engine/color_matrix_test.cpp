/*
 * Tests ColorMatrix, a 4 by 5 affine colour transform whose 20 coefficients m11 to m45 carry the
 * offsets in their fifth column. Each operand (brightness, contrast, saturation, hue, channel
 * selection, thresholds, shears and colour deficiencies) is checked against the coefficients it
 * leaves on a new identity matrix. transformVector, applyMatrix and toArray are checked as the
 * ways results are read out. Chained operands compose so that the latest one acts first on a
 * colour, and mulMatrixMatrix may write into either operand. The last test drives the class
 * through the runtime registry, where omitted or null arguments take their defaults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "engine/utils/ColorMatrix.h"
#include "runtime/ClassInfo.h"

using com::quentyl::utils::ARGB;
using com::quentyl::utils::ColorDeficiencyTypes;
using com::quentyl::utils::ColorMatrix;
using Coeffs = ColorMatrix::Coefficients;

namespace {

constexpr double LR = ColorMatrix::LUMA_R, LG = ColorMatrix::LUMA_G, LB = ColorMatrix::LUMA_B;

const Coeffs IDENTITY = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

// Compares all 20 coefficients, exactly when tolerance is 0 and within it otherwise; each failure
// is labelled from its row (i / 5 + 1) and column (i % 5 + 1), so index 4 reads as m15.
void expectCoeffs(const ColorMatrix& m, const Coeffs& expected, double tolerance = 0) {
  Coeffs got = m.coefficients();
  for (size_t i = 0; i < 20; ++i) {
    if (tolerance == 0)
      EXPECT_EQ(got[i], expected[i]) << "m" << (i / 5 + 1) << (i % 5 + 1);
    else
      EXPECT_NEAR(got[i], expected[i], tolerance) << "m" << (i / 5 + 1) << (i % 5 + 1);
  }
}

// transformVector works on runtime lists, so the vector goes in as an rt list and its four entries
// come back out as doubles.
std::array<double, 4> transform(const ColorMatrix& m, std::array<double, 4> v) {
  auto list = m.transformVector(rt::makeList(v[0], v[1], v[2], v[3]));
  return {list->get(0).floatValue(), list->get(1).floatValue(), list->get(2).floatValue(), list->get(3).floatValue()};
}

// Draws each coefficient uniformly from [-2, 2); callers seed the engine with fixed values so
// every run sees the same matrices.
Coeffs randomCoeffs(std::mt19937& rng) {
  std::uniform_real_distribution<double> d(-2, 2);
  Coeffs c;
  for (auto& x : c) x = d(rng);
  return c;
}

}  // namespace

TEST(ColorMatrix, NewMatrixIsTheIdentity) {
  ColorMatrix m;
  expectCoeffs(m, IDENTITY);
  auto v = transform(m, {10, 20, 30, 40});
  EXPECT_EQ(v, (std::array<double, 4>{10, 20, 30, 40}));
  EXPECT_TRUE(m.matrix && m.matrix->empty());
  EXPECT_FALSE(m.hueInitialized);
  EXPECT_EQ(m.preHue, nullptr);
}

TEST(ColorMatrix, TransformVectorFillsMissingEntries) {
  ColorMatrix m;
  m.adjustBrightness(0.1);
  // makeList(4) holds the single entry 4, and the missing entries count as 0: red becomes 4 + 25.5
  // = 29.5, green 25.5 and alpha 0, all written into the very list that is returned.
  auto list = rt::makeList(4);
  EXPECT_EQ(m.transformVector(list), list);
  ASSERT_EQ(list->length(), 4);
  EXPECT_DOUBLE_EQ(list->get(0).toFloat(), 29.5);
  EXPECT_DOUBLE_EQ(list->get(1).toFloat(), 25.5);
  EXPECT_DOUBLE_EQ(list->get(3).toFloat(), 0);
}

TEST(ColorMatrix, BrightnessAndContrastOperands) {
  ColorMatrix b;
  b.adjustBrightness(0.1);
  // Brightness 0.1 adds 0.1 × 255 = 25.5 to the offset of each colour row and leaves alpha alone.
  expectCoeffs(b, {1, 0, 0, 0, 25.5, 0, 1, 0, 0, 25.5, 0, 0, 1, 0, 25.5, 0, 0, 0, 1, 0});
  ColorMatrix c;
  c.adjustContrast(1);
  // Contrast 1 doubles each colour and shifts it by -128; the per-channel form with 0, 1, -1
  // leaves red as it is, doubles green, and gives blue a factor of 0 with offset +128.
  expectCoeffs(c, {2, 0, 0, 0, -128, 0, 2, 0, 0, -128, 0, 0, 2, 0, -128, 0, 0, 0, 1, 0});
  ColorMatrix rgb;
  rgb.adjustContrastRGB(0, 1, -1);
  expectCoeffs(rgb, {1, 0, 0, 0, 0, 0, 2, 0, 0, -128, 0, 0, 0, 0, 128, 0, 0, 0, 1, 0});
}

// The product keeps the existing offsets: combining operands equals applying them in turn.
TEST(ColorMatrix, ProductIsTheAffineComposition) {
  ColorMatrix twice;
  // Inverting twice must land exactly on the identity, with no tolerance.
  twice.invert().invert();
  expectCoeffs(twice, IDENTITY);

  ColorMatrix bc;
  bc.adjustBrightness(0.1).adjustContrast(1);  // contrast acts first, brightness after it
  auto v = transform(bc, {100, 0, 255, 7});
  EXPECT_DOUBLE_EQ(v[0], 2 * 100 - 128 + 25.5);
  EXPECT_DOUBLE_EQ(v[1], -128 + 25.5);
  EXPECT_DOUBLE_EQ(v[2], 2 * 255 - 128 + 25.5);
  EXPECT_DOUBLE_EQ(v[3], 7);

  std::mt19937 rng(7);
  for (int trial = 0; trial < 20; ++trial) {
    // The product a·o must equal applying o first and a second to the same vector, for 20 random
    // pairs; the 1e-9 tolerance absorbs rounding.
    Coeffs a = randomCoeffs(rng), o = randomCoeffs(rng);
    ColorMatrix ma, mo, both;
    ma.set(a);
    mo.set(o);
    both.set(a);
    both.mul(o);
    std::array<double, 4> in = {12, -3, 200, 64};
    auto expected = transform(ma, transform(mo, in));
    auto got = transform(both, in);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], expected[i], 1e-9);
  }
}

TEST(ColorMatrix, MulMatrixMatrixMayWriteIntoEitherOperand) {
  std::mt19937 rng(11);
  Coeffs ca = randomCoeffs(rng), cb = randomCoeffs(rng);
  ColorMatrix a, b, out;
  a.set(ca);
  b.set(cb);
  ColorMatrix::mulMatrixMatrix(a, b, out);

  ColorMatrix a2, b2;
  a2.set(ca);
  b2.set(cb);
  // With the first operand as output, the coefficients must still match the separate product, and
  // the call returns a reference to its output.
  EXPECT_EQ(&ColorMatrix::mulMatrixMatrix(a2, b2, a2), &a2);
  expectCoeffs(a2, out.coefficients());

  ColorMatrix a3, b3;
  a3.set(ca);
  b3.set(cb);
  // The same holds when the second operand receives the product.
  ColorMatrix::mulMatrixMatrix(a3, b3, b3);
  expectCoeffs(b3, out.coefficients());

  ColorMatrix viaMul;
  viaMul.set(ca);
  // mul(cb) on a matrix holding ca gives the same product as mulMatrixMatrix(a, b, out).
  viaMul.mul(cb);
  expectCoeffs(viaMul, out.coefficients());
}

TEST(ColorMatrix, BlendMatrixMatrix) {
  ColorMatrix a, b, out;
  b.adjustBrightness(1);
  b.setAlpha(0.5);
  // Brightness 1 gives b offsets of 255, so a weight of 0.25 yields offsets of 0.25 × 255 = 63.75
  // and an alpha factor of 0.75 × 1 + 0.25 × 0.5 = 0.875.
  ColorMatrix::blendMatrixMatrix(a, b, out, 0.25);
  expectCoeffs(out, {1, 0, 0, 0, 63.75, 0, 1, 0, 0, 63.75, 0, 0, 1, 0, 63.75, 0, 0, 0, 0.875, 0});
}

TEST(ColorMatrix, SaturationHueAndDesaturate) {
  ColorMatrix s1, h0, s0, d;
  s1.adjustSaturation(1);
  expectCoeffs(s1, IDENTITY);
  h0.adjustHue(0);
  expectCoeffs(h0, IDENTITY, 1e-15);
  s0.adjustSaturation(0);
  d.desaturate();
  // Saturation 0 and desaturate both give every colour row the same luma weights, so red, green
  // and blue all become one grey.
  Coeffs grey = {LR, LG, LB, 0, 0, LR, LG, LB, 0, 0, LR, LG, LB, 0, 0, 0, 0, 0, 1, 0};
  expectCoeffs(s0, grey);
  expectCoeffs(d, grey);
}

TEST(ColorMatrix, AdjustHueOperand) {
  ColorMatrix m;
  m.adjustHue(90);  // cosine ~0, sine ~1
  Coeffs expected = {LR - LR,       LG - LG, LB + (1 - LB), 0, 0, LR + 0.143, LG + 0.14, LB - 0.283, 0, 0,
                     LR - (1 - LR), LG + LG, LB + LB,       0, 0, 0,          0,         0,          1, 0};
  // The expected values carry rounded constants, and the 1e-12 tolerance allows for the cosine of
  // 90 degrees not being exactly zero.
  expectCoeffs(m, expected, 1e-12);
}

TEST(ColorMatrix, SetChannelsPicksSources) {
  ColorMatrix green, avg, none;
  // Bits 1, 2, 4 and 8 pick red, green, blue and alpha as sources: 2 copies green into every
  // colour, while 7 averages all three into red at a third each, and 0 empties the green and blue
  // rows.
  green.setChannels(2, 2, 2, 8);
  expectCoeffs(green, {0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0});
  avg.setChannels(7, 0, 0, 8);
  double t = 1.0 / 3;
  expectCoeffs(avg, {t, t, t, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0});
  // With no arguments, each channel keeps its own source.
  none.setChannels();
  expectCoeffs(none, IDENTITY);
  ColorMatrix highBits;
  highBits.setChannels(1 | 16, 2 | 32, 4, 8 | 256);  // other bits are ignored
  expectCoeffs(highBits, IDENTITY);
}

TEST(ColorMatrix, RowOperands) {
  // Each case applies one operand to a new identity matrix and lists the exact coefficients it
  // must leave. For example, threshold(128) scales luma by 256 and subtracts 128 × 256 = 32768,
  // and thresholdAlpha(10, 2) gives an alpha factor of 2 and an offset of -20. A deficiency index
  // of 8, or null, leaves the identity.
  struct Case {
    const char* name;
    std::function<void(ColorMatrix&)> op;
    Coeffs expected;
  } cases[] = {
      {"luminance2Alpha", [](ColorMatrix& m) { m.luminance2Alpha(); }, {0, 0, 0, 0, 255, 0,  0,  0,  0, 255,
                                                                        0, 0, 0, 0, 255, LR, LG, LB, 0, 0}},
      {"adjustAlphaContrast", [](ColorMatrix& m) { m.adjustAlphaContrast(0.5); }, {1, 0, 0, 0, 0, 0, 1, 0, 0,   0,
                                                                                   0, 0, 1, 0, 0, 0, 0, 0, 1.5, -64}},
      {"colorize red", [](ColorMatrix& m) { m.colorize(0xFF0000); }, {LR, LG, LB, 0, 0, 0, 0, 0, 0, 0,
                                                                      0,  0,  0,  0, 0, 0, 0, 0, 1, 0}},
      {"colorize none", [](ColorMatrix& m) { m.colorize(0x00FF00, 0); }, IDENTITY},
      {"average",
       [](ColorMatrix& m) { m.average(); },
       {0.33333333, 0.33333333, 0.33333333, 0, 0, 0.33333333, 0.33333333, 0.33333333, 0, 0,
        0.33333333, 0.33333333, 0.33333333, 0, 0, 0,          0,          0,          1, 0}},
      {"threshold",
       [](ColorMatrix& m) { m.threshold(128); },
       {256 * LR, 256 * LG, 256 * LB, 0, -32768, 256 * LR, 256 * LG, 256 * LB, 0, -32768,
        256 * LR, 256 * LG, 256 * LB, 0, -32768, 0,        0,        0,        1, 0}},
      {"setMultiplicators", [](ColorMatrix& m) { m.setMultiplicators(2, 3, 4, 5); }, {2, 0, 0, 0, 0, 0, 3, 0, 0, 0,
                                                                                      0, 0, 4, 0, 0, 0, 0, 0, 5, 0}},
      {"thresholdAlpha", [](ColorMatrix& m) { m.thresholdAlpha(10, 2); }, {1, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                                                                           0, 0, 1, 0, 0, 0, 0, 0, 2, -20}},
      {"averageRGB2Alpha",
       [](ColorMatrix& m) { m.averageRGB2Alpha(); },
       {0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, ColorMatrix::INV3, ColorMatrix::INV3, ColorMatrix::INV3,
        0, 0}},
      {"invertAlpha", [](ColorMatrix& m) { m.invertAlpha(); }, {1, 0, 0, 0, 0, 0, 1, 0, 0,  0,
                                                                0, 0, 1, 0, 0, 0, 0, 0, -1, 255}},
      {"rgb2Alpha", [](ColorMatrix& m) { m.rgb2Alpha(0.1, 0.2, 0.3); }, {0, 0, 0, 0, 255, 0,   0,   0,   0, 255,
                                                                         0, 0, 0, 0, 255, 0.1, 0.2, 0.3, 0, 0}},
      {"setAlpha", [](ColorMatrix& m) { m.setAlpha(0.25); }, {1, 0, 0, 0, 0, 0, 1, 0, 0,    0,
                                                              0, 0, 1, 0, 0, 0, 0, 0, 0.25, 0}},
      {"shearRed", [](ColorMatrix& m) { m.shearRed(2, 3); }, {1, 2, 3, 0, 0, 0, 1, 0, 0, 0,
                                                              0, 0, 1, 0, 0, 0, 0, 0, 1, 0}},
      {"shearGreen", [](ColorMatrix& m) { m.shearGreen(2, 3); }, {1, 0, 0, 0, 0, 2, 1, 3, 0, 0,
                                                                  0, 0, 1, 0, 0, 0, 0, 0, 1, 0}},
      {"shearBlue", [](ColorMatrix& m) { m.shearBlue(2, 3); }, {1, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                                                                2, 3, 1, 0, 0, 0, 0, 0, 1, 0}},
      {"Achromatopsia",
       [](ColorMatrix& m) { m.applyColorDeficiency(ColorDeficiencyTypes::Achromatopsia); },
       {0.299, 0.587, 0.114, 0, 0, 0.299, 0.587, 0.114, 0, 0, 0.299, 0.587, 0.114, 0, 0, 0, 0, 0, 1, 0}},
      {"Tritanopia",
       [](ColorMatrix& m) { m.applyColorDeficiency(ColorDeficiencyTypes::Tritanopia); },
       {0.95, 0.05, 0, 0, 0, 0, 0.433, 0.567, 0, 0, 0, 0.475, 0.525, 0, 0, 0, 0, 0, 1, 0}},
      {"deficiency out of range", [](ColorMatrix& m) { m.applyColorDeficiency(8); }, IDENTITY},
      {"deficiency null", [](ColorMatrix& m) { m.applyColorDeficiency(nullptr); }, IDENTITY},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new matrix for each case keeps the operands from piling onto one another.
    ColorMatrix m;
    c.op(m);
    expectCoeffs(m, c.expected);
  }
}

TEST(ColorMatrix, ClearChannelsZeroesWholeRows) {
  ColorMatrix m;
  // The red and alpha rows are zeroed along with the brightness offset, while green and blue keep
  // their 25.5.
  m.adjustBrightness(0.1).clearChannels(true, false, false, true);
  expectCoeffs(m, {0, 0, 0, 0, 0, 0, 1, 0, 0, 25.5, 0, 0, 1, 0, 25.5, 0, 0, 0, 0, 0});
}

// The angle factor is not exactly pi/180, so a right angle leaves a cosine near 5e-14.
TEST(ColorMatrix, RotationsTurnChannelPlanes) {
  ColorMatrix red;
  // rotateRed(90) turns the green–blue plane, so (g, b) = (20, 30) becomes (-30, 20) and red and
  // alpha stay; rotateGreen turns red–blue, taking (10, 30) to (30, -10), and rotateBlue turns
  // red–green, taking (10, 20) to (-20, 10).
  red.rotateRed(90);
  auto v = transform(red, {10, 20, 30, 40});
  EXPECT_NEAR(v[0], 10, 1e-10);
  EXPECT_NEAR(v[1], -30, 1e-10);
  EXPECT_NEAR(v[2], 20, 1e-10);
  EXPECT_NEAR(v[3], 40, 1e-10);
  ColorMatrix green, blue;
  green.rotateGreen(90);
  blue.rotateBlue(90);
  auto g = transform(green, {10, 20, 30, 0});
  auto b = transform(blue, {10, 20, 30, 0});
  EXPECT_NEAR(g[0], 30, 1e-10);
  EXPECT_NEAR(g[2], -10, 1e-10);
  EXPECT_NEAR(b[0], -20, 1e-10);
  EXPECT_NEAR(b[1], 10, 1e-10);
}

TEST(ColorMatrix, RotateHueBuildsTheHueMatricesOnce) {
  ColorMatrix zero;
  // The first hue rotation builds the helper matrices and sets hueInitialized; a second call
  // reuses the same preHue object.
  zero.rotateHue(0);
  expectCoeffs(zero, IDENTITY, 1e-12);
  EXPECT_TRUE(zero.hueInitialized);
  auto pre = zero.preHue;
  ASSERT_NE(pre, nullptr);
  zero.rotateHue(0);
  EXPECT_EQ(zero.preHue, pre);

  // The pre and post matrices undo each other, so rotations add up.
  ColorMatrix split, whole, full;
  split.rotateHue(50).rotateHue(70);
  whole.rotateHue(120);
  expectCoeffs(split, whole.coefficients(), 1e-12);
  full.rotateHue(360);
  expectCoeffs(full, IDENTITY, 1e-12);
  // An m12 above 0.1 shows that the 120 degree rotation really mixes green into red.
  EXPECT_GT(std::fabs(whole.m12), 0.1);  // a real rotation, not the identity
}

TEST(ColorMatrix, ApplyMatrixRoundsAndClampsToBytes) {
  ColorMatrix m;
  struct Case {
    double in, out;
  } cases[] = {{200.4, 200}, {-3, 0}, {300, 255}, {199.5, 200}, {1e12, 255}, {-1e12, 0}, {NAN, 0}};
  for (auto& c : cases) {
    auto in = std::make_shared<ARGB>(0, c.in, 0, 0);
    auto out = std::make_shared<ARGB>();
    EXPECT_EQ(m.applyMatrix(in, out), out);
    EXPECT_EQ(out->r, c.out) << c.in;
  }
  m.adjustBrightness(0.1);
  auto color = std::make_shared<ARGB>(255, 10, 20, 30);
  // Input and output may be the same object: 10 + 25.5 = 35.5 rounds to 36, and alpha, which has
  // no offset, stays 255.
  m.applyMatrix(color, color);  // in place
  EXPECT_EQ(color->r, 36);
  EXPECT_EQ(color->g, 46);
  EXPECT_EQ(color->b, 56);
  EXPECT_EQ(color->a, 255);
}

TEST(ColorMatrix, ToArrayWritesTheCoefficients) {
  ColorMatrix m;
  m.adjustBrightness(0.1);
  // The two-entry list is grown to 20 and overwritten in row order, so index 4 holds offset m15; a
  // null list raises rt::Error.
  auto list = rt::makeList(-1, -1);
  EXPECT_EQ(m.toArray(list), list);
  ASSERT_EQ(list->length(), 20);
  EXPECT_EQ(list->get(0).floatValue(), 1.0);
  EXPECT_EQ(list->get(4).floatValue(), 25.5);
  EXPECT_EQ(list->get(19).floatValue(), 0.0);
  EXPECT_THROW(m.toArray(nullptr), rt::Error);
}

TEST(ColorMatrix, ReflectedCallsTakeDefaultsAndChain) {
  auto obj = rt::registry::create("com.quentyl.utils.ColorMatrix");
  auto m = std::dynamic_pointer_cast<ColorMatrix>(obj);
  ASSERT_NE(m, nullptr);
  // The reflected operand returns the object itself so calls can chain, and field m15 shows the
  // 25.5 offset.
  rt::Value self = obj->call("adjustBrightness", 0.1);
  EXPECT_TRUE(self.same(rt::Value(obj)));
  EXPECT_EQ(obj->getField("m15").floatValue(), 25.5);

  obj->call("identity");
  obj->call("setChannels");  // all defaults: the identity
  expectCoeffs(*m, IDENTITY);
  // An explicit null argument falls back to the default just like an omitted one: red takes green
  // (2), green keeps its own source, and blue takes blue (4).
  obj->call("setChannels", 2, rt::Value(), 4);  // null takes the default too
  expectCoeffs(*m, {0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0});

  obj->call("identity");
  // With the amount omitted, red's row gets the luma weights and green's row is cleared.
  obj->call("colorize", 0xFF0000);  // amount 1
  EXPECT_EQ(m->m11, LR);
  EXPECT_EQ(m->m22, 0.0);

  obj->call("identity");
  obj->call("applyColorDeficiency", ColorDeficiencyTypes::Achromatopsia);
  EXPECT_EQ(m->m33, 0.114);

  auto list = std::make_shared<rt::List>();
  obj->call("toArray", list);
  EXPECT_EQ(list->length(), 20);
  EXPECT_EQ(obj->classInfo().staticField("LUMA_G")->get().floatValue(), 0.71516);

  // Invoking the static mulMatrixMatrix with a null middle operand must raise an error whose value
  // is text.
  rt::Value args[] = {rt::Value(obj), rt::Value(), rt::Value(obj)};
  try {
    obj->classInfo().staticMethod("mulMatrixMatrix")->invoke(args);
    FAIL() << "a null operand must raise";
  } catch (const rt::Error& e) {
    EXPECT_TRUE(e.isText());
  }
}
