/*
 * Each adjustment fills a fresh 20-coefficient operand, usually starting from identity, and hands
 * it to concat. concat reads the current m11…m45 into an array, forms the affine product with
 * product() and writes the result back through set(). The coefficients live only in the twenty
 * double fields, and coefficients() and set() are the only conversion between them and the array
 * form that the arithmetic uses. applyMatrix and transformVector read the matrix without changing
 * it. rotateHue needs initHue to build preHue and postHue once per object before it uses them.
 */
#include "engine/utils/ColorMatrix.h"

#include <cmath>

#include "engine/utils/ColorBytes.h"

namespace com::quentyl::utils {

namespace {

using Coeffs = ColorMatrix::Coefficients;

// These are short aliases for the luminance weights that the saturation, hue, colorize, threshold,
// desaturate and luminance2Alpha operands use. The three weights sum to 1.
constexpr double LR = ColorMatrix::LUMA_R;
constexpr double LG = ColorMatrix::LUMA_G;
constexpr double LB = ColorMatrix::LUMA_B;

// Index of coefficient m<row><col>, both counted from 1.
constexpr size_t at(int row, int col) { return static_cast<size_t>((row - 1) * 5 + (col - 1)); }

Coeffs identityCoeffs() {
  // The array starts as all zeros, so every offset and every off-diagonal weight is 0 and only the
  // four diagonal weights become 1.
  Coeffs o{};
  o[at(1, 1)] = o[at(2, 2)] = o[at(3, 3)] = o[at(4, 4)] = 1;
  return o;
}

void setRow(Coeffs& o, int row, double c1, double c2, double c3, double c4, double c5) {
  o[at(row, 1)] = c1;
  o[at(row, 2)] = c2;
  o[at(row, 3)] = c3;
  o[at(row, 4)] = c4;
  o[at(row, 5)] = c5;
}

// Rows red, green and blue set to the same values.
void setColorRows(Coeffs& o, double c1, double c2, double c3, double c4, double c5) {
  for (int row = 1; row <= 3; ++row) setRow(o, row, c1, c2, c3, c4, c5);
}

// m ⊗ o: o applies to the colour first, m after it; m's offsets are carried.
Coeffs product(const Coeffs& m, const Coeffs& o) {
  Coeffs r{};
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 5; ++j) {
      // Each entry is the dot product of m's row i with o's column j over the four channel rows.
      // For the offset column m's own offset is added, as if both operands had a hidden fifth row
      // (0,0,0,0,1). Example: m adds 10 to red (m15 = 10) and o is invert (o11 = -1, o15 = 255);
      // then r11 = -1 and r15 = 255 + 10 = 265, so red becomes 265 - R.
      double v =
          m[at(i, 1)] * o[at(1, j)] + m[at(i, 2)] * o[at(2, j)] + m[at(i, 3)] * o[at(3, j)] + m[at(i, 4)] * o[at(4, j)];
      if (j == 5) v += m[at(i, 5)];
      r[at(i, j)] = v;
    }
  }
  return r;
}

// The weight row that setChannels builds from one bit mask.
void channelRow(Coeffs& o, int row, int32_t mask) {
  // Only the bits 1, 2, 4 and 8 are counted. Mask 3 gives n = 2 and the weights 0.5, 0.5, 0, 0, so
  // the row outputs the mean of R and G. Mask 0 gives n = 0 and an all-zero row instead of a
  // division by zero.
  int n = ((mask & 1) ? 1 : 0) + ((mask & 2) ? 1 : 0) + ((mask & 4) ? 1 : 0) + ((mask & 8) ? 1 : 0);
  double w = n > 0 ? 1.0 / n : 0.0;
  setRow(o, row, (mask & 1) ? w : 0, (mask & 2) ? w : 0, (mask & 4) ? w : 0, (mask & 8) ? w : 0, 0);
}

// Colour-vision deficiency operands: rows R, G, B over the R, G, B columns.
constexpr double DEFICIENCY[ColorDeficiencyTypes::COUNT][9] = {
    {0.567, 0.433, 0, 0.558, 0.442, 0, 0, 0.242, 0.758},              // Protanopia
    {0.817, 0.183, 0, 0.333, 0.667, 0, 0, 0.125, 0.875},              // Protanomaly
    {0.625, 0.375, 0, 0.7, 0.3, 0, 0, 0.3, 0.7},                      // Deuteranopia
    {0.8, 0.2, 0, 0.258, 0.742, 0, 0, 0.142, 0.858},                  // Deuteranomaly
    {0.95, 0.05, 0, 0, 0.433, 0.567, 0, 0.475, 0.525},                // Tritanopia
    {0.967, 0.033, 0, 0, 0.733, 0.267, 0, 0.183, 0.817},              // Tritanomaly
    {0.299, 0.587, 0.114, 0.299, 0.587, 0.114, 0.299, 0.587, 0.114},  // Achromatopsia
    {0.618, 0.32, 0.062, 0.163, 0.775, 0.062, 0.163, 0.32, 0.516},    // Achromatomaly
};

// A result channel of applyMatrix: truncated toward zero and held to 0..255. The bounds
// are tested on the float, so a huge value cannot wrap around through the integer.
double channelByte(double v) {
  // The test !(v > 0) also sends NaN to 0, because NaN fails both comparisons and would otherwise
  // reach trunc.
  if (!(v > 0)) return 0;
  if (v >= 255) return 255;
  return std::trunc(v);
}

}  // namespace

// identity() is called because the twenty coefficient fields have no default initialisers; after
// it, a new matrix maps every colour to itself.
ColorMatrix::ColorMatrix() : matrix(std::make_shared<rt::List>()) { identity(); }

ColorMatrix::Coefficients ColorMatrix::coefficients() const {
  return {m11, m12, m13, m14, m15, m21, m22, m23, m24, m25, m31, m32, m33, m34, m35, m41, m42, m43, m44, m45};
}

void ColorMatrix::set(const Coefficients& c) {
  // This pointer table fixes the order m11…m45 and must stay in the same order as coefficients()
  // and at(), or operands land in the wrong slots.
  double* rows[20] = {&m11, &m12, &m13, &m14, &m15, &m21, &m22, &m23, &m24, &m25,
                      &m31, &m32, &m33, &m34, &m35, &m41, &m42, &m43, &m44, &m45};
  for (size_t i = 0; i < 20; ++i) *rows[i] = c[i];
}

ColorMatrix& ColorMatrix::concat(const Coefficients& operand) {
  set(product(coefficients(), operand));
  return *this;
}

ColorMatrix& ColorMatrix::identity() {
  set(identityCoeffs());
  return *this;
}

ColorMatrix& ColorMatrix::invert() {
  Coeffs o = identityCoeffs();
  for (int row = 1; row <= 3; ++row) {
    // Each colour row becomes 255 - channel while alpha keeps its identity row; red 55 becomes -55
    // + 255 = 200.
    o[at(row, row)] = -1;
    o[at(row, 5)] = 255;
  }
  return concat(o);
}

ColorMatrix& ColorMatrix::adjustSaturation(double s) {
  // s = 1 gives identity and s = 0 gives every colour row the weights LR, LG, LB, which is grey.
  // Since the luma weights sum to 1, each row's weights sum to s + q = 1, so a grey input keeps
  // its value at any s.
  double q = 1 - s;
  Coeffs o = identityCoeffs();
  setRow(o, 1, s + q * LR, q * LG, q * LB, 0, 0);
  setRow(o, 2, q * LR, s + q * LG, q * LB, 0, 0);
  setRow(o, 3, q * LR, q * LG, s + q * LB, 0, 0);
  return concat(o);
}

ColorMatrix& ColorMatrix::adjustBrightness(double v) { return adjustBrightnessRGB(v, v, v); }

ColorMatrix& ColorMatrix::adjustBrightnessRGB(double r, double g, double b) {
  Coeffs o = identityCoeffs();
  // Offsets are in channel units, so adjustBrightness(0.1) adds 25.5 to each of R, G and B.
  o[at(1, 5)] = r * 255;
  o[at(2, 5)] = g * 255;
  o[at(3, 5)] = b * 255;
  return concat(o);
}

ColorMatrix& ColorMatrix::adjustContrast(double v) { return adjustContrastRGB(v, v, v); }

ColorMatrix& ColorMatrix::adjustContrastRGB(double r, double g, double b) {
  Coeffs o = identityCoeffs();
  double args[3] = {r, g, b};
  for (int row = 1; row <= 3; ++row) {
    double x = args[row - 1];
    // Gain x + 1 with offset (1 - gain) * 128 keeps 128 fixed. For example, x = 1 gives 2*100 -
    // 128 = 72 for an input of 100.
    o[at(row, row)] = x + 1;
    o[at(row, 5)] = (1 - (x + 1)) * 128;
  }
  return concat(o);
}

ColorMatrix& ColorMatrix::adjustHue(double degrees) {
  double rad = degrees * DEG_TO_RAD;
  double c = std::cos(rad), s = std::sin(rad);
  Coeffs o = identityCoeffs();
  // At 0 degrees c = 1 and s = 0, so every row reduces to identity. The green row uses its own
  // fixed sine factors instead of the LR, LG, LB pattern of the other two rows.
  setRow(o, 1, LR + c * (1 - LR) - s * LR, LG - c * LG - s * LG, LB - c * LB + s * (1 - LB), 0, 0);
  setRow(o, 2, LR - c * LR + s * 0.143, LG + c * (1 - LG) + s * 0.14, LB - c * LB - s * 0.283, 0, 0);
  setRow(o, 3, LR - c * LR - s * (1 - LR), LG - c * LG + s * LG, LB + c * (1 - LB) + s * LB, 0, 0);
  return concat(o);
}

ColorMatrix& ColorMatrix::luminance2Alpha() {
  Coeffs o = identityCoeffs();
  // The colour rows become a constant 255 and alpha becomes the input's luminance, so bright
  // pixels come out opaque white and dark ones transparent.
  setColorRows(o, 0, 0, 0, 0, 255);
  setRow(o, 4, LR, LG, LB, 0, 0);
  return concat(o);
}

ColorMatrix& ColorMatrix::adjustAlphaContrast(double v) {
  Coeffs o = identityCoeffs();
  setRow(o, 4, 0, 0, 0, v + 1, (1 - (v + 1)) * 128);
  return concat(o);
}

ColorMatrix& ColorMatrix::colorize(int32_t rgb, double amount) {
  // Only the low 24 bits of rgb are read. With amount 1 each row is tint channel × luminance, so a
  // grey of value L becomes (r·L, g·L, b·L); amount 0 leaves identity.
  double r = colorbytes::toChannel((rgb >> 16) & 0xFF);
  double g = colorbytes::toChannel((rgb >> 8) & 0xFF);
  double b = colorbytes::toChannel(rgb & 0xFF);
  double inv = 1 - amount;
  Coeffs o = identityCoeffs();
  setRow(o, 1, inv + amount * r * LR, amount * r * LG, amount * r * LB, 0, 0);
  setRow(o, 2, amount * g * LR, inv + amount * g * LG, amount * g * LB, 0, 0);
  setRow(o, 3, amount * b * LR, amount * b * LG, inv + amount * b * LB, 0, 0);
  return concat(o);
}

ColorMatrix& ColorMatrix::rotateHue(double degrees) {
  // initHue must run before preHue and postHue are read. Because concat puts each new operand on
  // the right, the colour passes through postHue first, then the blue-axis rotation, and preHue
  // last.
  initHue();
  concat(preHue->coefficients());
  rotateBlue(degrees);
  return concat(postHue->coefficients());
}

ColorMatrix& ColorMatrix::setChannels(int32_t r, int32_t g, int32_t b, int32_t a) {
  // The operand starts from zeros, so every row, alpha included, comes only from channelRow. The
  // defaults 1, 2, 4, 8 give identity, and setChannels(4, 2, 1, 8) swaps red and blue.
  Coeffs o{};
  channelRow(o, 1, r);
  channelRow(o, 2, g);
  channelRow(o, 3, b);
  channelRow(o, 4, a);
  return concat(o);
}

ColorMatrix& ColorMatrix::average(double r, double g, double b) {
  Coeffs o = identityCoeffs();
  // All three colour rows get the same weights, so the output is grey, and the alpha row stays
  // identity.
  setColorRows(o, r, g, b, 0, 0);
  return concat(o);
}

ColorMatrix& ColorMatrix::threshold(double threshold, double factor) {
  Coeffs o = identityCoeffs();
  // Each colour row computes factor × (luminance - threshold). With threshold 128 and the default
  // factor 256, a luminance of 130 gives 512, which applyMatrix clamps to 255, while 127 gives a
  // negative value and 0.
  setColorRows(o, factor * LR, factor * LG, factor * LB, 0, -factor * threshold);
  return concat(o);
}

ColorMatrix& ColorMatrix::desaturate() {
  Coeffs o = identityCoeffs();
  // This equals adjustSaturation(0): every colour row becomes the luminance.
  setColorRows(o, LR, LG, LB, 0, 0);
  return concat(o);
}

ColorMatrix& ColorMatrix::setMultiplicators(double r, double g, double b, double a) {
  // The operand starts from zeros, so each channel is only scaled, with no offset; the defaults
  // give identity.
  Coeffs o{};
  o[at(1, 1)] = r;
  o[at(2, 2)] = g;
  o[at(3, 3)] = b;
  o[at(4, 4)] = a;
  return concat(o);
}

ColorMatrix& ColorMatrix::clearChannels(bool r, bool g, bool b, bool a) {
  // The rows are written straight into the current coefficients instead of concatenated, so a
  // flagged row outputs 0 whatever earlier adjustments did.
  Coeffs m = coefficients();
  bool flags[4] = {r, g, b, a};
  for (int row = 1; row <= 4; ++row)
    if (flags[row - 1]) setRow(m, row, 0, 0, 0, 0, 0);
  set(m);
  return *this;
}

ColorMatrix& ColorMatrix::thresholdAlpha(double threshold, double factor) {
  Coeffs o = identityCoeffs();
  // Alpha becomes factor × (A - threshold) while the colour rows are unchanged; with factor 256,
  // clamping pushes alpha to 0 or 255 unless A is within one step of threshold.
  setRow(o, 4, 0, 0, 0, factor, -factor * threshold);
  return concat(o);
}

ColorMatrix& ColorMatrix::averageRGB2Alpha() {
  Coeffs o = identityCoeffs();
  setColorRows(o, 0, 0, 0, 0, 255);
  // This is luminance2Alpha with alpha taken as the plain mean of R, G and B.
  setRow(o, 4, INV3, INV3, INV3, 0, 0);
  return concat(o);
}

ColorMatrix& ColorMatrix::invertAlpha() {
  Coeffs o = identityCoeffs();
  // Alpha 0 becomes 255 and alpha 255 becomes 0.
  setRow(o, 4, 0, 0, 0, -1, 255);
  return concat(o);
}

ColorMatrix& ColorMatrix::rgb2Alpha(double r, double g, double b) {
  Coeffs o = identityCoeffs();
  setColorRows(o, 0, 0, 0, 0, 255);
  // The caller's weights are used as given and are not normalised.
  setRow(o, 4, r, g, b, 0, 0);
  return concat(o);
}

ColorMatrix& ColorMatrix::setAlpha(double alpha) {
  Coeffs o = identityCoeffs();
  // Alpha is scaled, not assigned: with alpha 0.5 an input of 200 becomes 100.
  setRow(o, 4, 0, 0, 0, alpha, 0);
  return concat(o);
}

ColorMatrix& ColorMatrix::rotateRed(double degrees) {
  double rad = degrees * DEG_TO_RAD;
  double c = std::cos(rad), s = std::sin(rad);
  Coeffs o = identityCoeffs();
  // At 90 degrees green takes -B and blue takes G; the red and alpha rows stay identity.
  setRow(o, 2, 0, c, -s, 0, 0);
  setRow(o, 3, 0, s, c, 0, 0);
  return concat(o);
}

ColorMatrix& ColorMatrix::rotateGreen(double degrees) {
  double rad = degrees * DEG_TO_RAD;
  double c = std::cos(rad), s = std::sin(rad);
  Coeffs o = identityCoeffs();
  // At 90 degrees red takes B and blue takes -R.
  setRow(o, 1, c, 0, s, 0, 0);
  setRow(o, 3, -s, 0, c, 0, 0);
  return concat(o);
}

ColorMatrix& ColorMatrix::rotateBlue(double degrees) {
  double rad = degrees * DEG_TO_RAD;
  double c = std::cos(rad), s = std::sin(rad);
  Coeffs o = identityCoeffs();
  // At 90 degrees red takes -G and green takes R.
  setRow(o, 1, c, -s, 0, 0, 0);
  setRow(o, 2, s, c, 0, 0, 0);
  return concat(o);
}

ColorMatrix& ColorMatrix::shearRed(double green, double blue) {
  Coeffs o = identityCoeffs();
  // Only the red row changes, gaining G and B scaled by the arguments.
  setRow(o, 1, 1, green, blue, 0, 0);
  return concat(o);
}

ColorMatrix& ColorMatrix::shearGreen(double red, double blue) {
  Coeffs o = identityCoeffs();
  setRow(o, 2, red, 1, blue, 0, 0);
  return concat(o);
}

ColorMatrix& ColorMatrix::shearBlue(double red, double green) {
  Coeffs o = identityCoeffs();
  setRow(o, 3, red, green, 1, 0, 0);
  return concat(o);
}

ColorMatrix& ColorMatrix::applyColorDeficiency(const ColorDeficiencyTypesPtr& type) {
  // A type and its index() give the same operand.
  return type ? applyColorDeficiency(type->index()) : *this;
}

ColorMatrix& ColorMatrix::applyColorDeficiency(int32_t index) {
  if (index < 0 || index >= ColorDeficiencyTypes::COUNT) return *this;
  const double* w = DEFICIENCY[index];
  Coeffs o = identityCoeffs();
  for (int row = 1; row <= 3; ++row) {
    // Each DEFICIENCY row holds nine weights in row order: entries 0..2 fill red, 3..5 green and
    // 6..8 blue. Alpha and every offset stay identity.
    const double* rw = w + (row - 1) * 3;
    setRow(o, row, rw[0], rw[1], rw[2], 0, 0);
  }
  return concat(o);
}

// mul is the public name for concat, so the operand acts on the colour before the existing matrix.
ColorMatrix& ColorMatrix::mul(const Coefficients& operand) { return concat(operand); }

ARGBPtr ColorMatrix::applyMatrix(const ARGBPtr& inColor, const ARGBPtr& outColor) const {
  // inColor and outColor may be the same object, because all four results are gathered in out
  // before set writes.
  if (!inColor || !outColor) rt::throwText("ColorMatrix.applyMatrix: colours must not be null");
  Coeffs m = coefficients();
  double out[4];
  for (int row = 1; row <= 4; ++row) {
    // The 0.5 makes the truncation in channelByte round positive sums half up: 99.6 becomes 100.1
    // and then 100.
    double v = inColor->r * m[at(row, 1)] + 0.5 + inColor->g * m[at(row, 2)] + inColor->b * m[at(row, 3)] +
               inColor->a * m[at(row, 4)] + m[at(row, 5)];
    out[row - 1] = channelByte(v);
  }
  // set takes alpha first, so out[3] goes in front.
  outColor->set(out[3], out[0], out[1], out[2]);
  return outColor;
}

rt::ListPtr ColorMatrix::transformVector(const rt::ListPtr& values) const {
  if (!values) rt::throwText("ColorMatrix.transformVector: the list must not be null");
  double in[4];
  for (int i = 0; i < 4; ++i) in[i] = values->get(i).toFloat();
  Coeffs m = coefficients();
  for (int row = 1; row <= 4; ++row) {
    // The results are neither rounded nor clamped, unlike in applyMatrix. They overwrite indexes
    // 0..3, and entries past 3 are left as they were.
    double v =
        m[at(row, 1)] * in[0] + m[at(row, 2)] * in[1] + m[at(row, 3)] * in[2] + m[at(row, 4)] * in[3] + m[at(row, 5)];
    values->set(row - 1, v);
  }
  return values;
}

void ColorMatrix::initHue() {
  if (hueInitialized) return;
  // The flag is set before building, and later calls return at once.
  hueInitialized = true;
  preHue = std::make_shared<ColorMatrix>();
  preHue->rotateRed(45).rotateGreen(-39.182655);
  // The two rotations are applied first. The vector (LUMA_R2, LUMA_G2, LUMA_B2) is then
  // transformed by them, and the ratios of its first two components to its third give the shear
  // that preHue adds.
  auto v = preHue->transformVector(rt::makeList(LUMA_R2, LUMA_G2, LUMA_B2, 1.0));
  double red = v->get(0).toFloat() / v->get(2).toFloat();
  double green = v->get(1).toFloat() / v->get(2).toFloat();
  preHue->shearBlue(red, green);
  postHue = std::make_shared<ColorMatrix>();
  // postHue holds the opposite steps in reverse order: the negated shear first, then the rotations
  // by opposite angles.
  postHue->shearBlue(-red, -green).rotateGreen(39.182655).rotateRed(-45);
}

rt::ListPtr ColorMatrix::toArray(const rt::ListPtr& list) const {
  if (!list) rt::throwText("ColorMatrix.toArray: the list must not be null");
  Coeffs m = coefficients();
  for (size_t i = 0; i < m.size(); ++i) list->set(static_cast<int32_t>(i), m[i]);
  return list;
}

ColorMatrix& ColorMatrix::mulMatrixMatrix(const ColorMatrix& a, const ColorMatrix& b, ColorMatrix& out) {
  // Computed whole before it is stored, so out may be either operand.
  out.set(product(a.coefficients(), b.coefficients()));
  return out;
}

ColorMatrix& ColorMatrix::blendMatrixMatrix(const ColorMatrix& a, const ColorMatrix& b, ColorMatrix& out, double t) {
  Coeffs ca = a.coefficients(), cb = b.coefficients(), r{};
  // t = 0 gives a, t = 1 gives b and t = 0.5 gives the mean of each coefficient. ca and cb are
  // copied first, so out may be a or b.
  for (size_t i = 0; i < r.size(); ++i) r[i] = (1 - t) * ca[i] + t * cb[i];
  out.set(r);
  return out;
}

}  // namespace com::quentyl::utils
