#pragma once
// A 4 x 5 colour matrix as the display's colour-matrix filter takes it: rows red,
// green, blue and alpha output, each with four channel weights and an offset. A
// colour is the column (R, G, B, A, 1) on the 0..255 scale, so offsets are in channel
// units. Each adjustment builds an operand O and replaces the matrix M by M ⊗ O: O
// acts on the colour first, M after it, offsets included (the affine product).

#include <array>
#include <cstdint>
#include <memory>

#include "engine/utils/ARGB.h"
#include "engine/utils/ColorDeficiencyTypes.h"
#include "runtime/List.h"
#include "runtime/Reflect.h"

namespace com::quentyl::utils {

class ColorMatrix;
using ColorMatrixPtr = std::shared_ptr<ColorMatrix>;

class ColorMatrix : public rt::Object {
  RT_OBJECT(ColorMatrix)
  // The 20 coefficients in row order, m11 … m45.
  using Coefficients = std::array<double, 20>;

  static constexpr double LUMA_R = 0.212671;
  static constexpr double LUMA_G = 0.71516;
  static constexpr double LUMA_B = 0.072169;
  static constexpr double LUMA_R2 = 0.3086;
  static constexpr double LUMA_G2 = 0.6094;
  static constexpr double LUMA_B2 = 0.082;
  static constexpr double INV3 = 1.0 / 3.0;

  ColorMatrix();

  // Adjustments; each returns this matrix so calls chain.
  ColorMatrix& identity();
  ColorMatrix& invert();
  ColorMatrix& adjustSaturation(double s);
  ColorMatrix& adjustBrightness(double v);
  ColorMatrix& adjustBrightnessRGB(double r, double g, double b);
  ColorMatrix& adjustContrast(double v);
  ColorMatrix& adjustContrastRGB(double r, double g, double b);
  ColorMatrix& adjustHue(double degrees);
  ColorMatrix& luminance2Alpha();
  ColorMatrix& adjustAlphaContrast(double v);
  ColorMatrix& colorize(int32_t rgb, double amount = 1);
  ColorMatrix& rotateHue(double degrees);
  // Bits 1, 2, 4, 8 of each argument pick red, green, blue, alpha as the sources of
  // that output row, each weighted 1/n; no bit set gives a row of zeros.
  ColorMatrix& setChannels(int32_t r = 1, int32_t g = 2, int32_t b = 4, int32_t a = 8);
  ColorMatrix& average(double r = 0.33333333, double g = 0.33333333, double b = 0.33333333);
  ColorMatrix& threshold(double threshold, double factor = 256);
  ColorMatrix& desaturate();
  ColorMatrix& setMultiplicators(double r = 1, double g = 1, double b = 1, double a = 1);
  // Sets the flagged rows to zeros, offsets included (no product).
  ColorMatrix& clearChannels(bool r = false, bool g = false, bool b = false, bool a = false);
  ColorMatrix& thresholdAlpha(double threshold, double factor = 256);
  ColorMatrix& averageRGB2Alpha();
  ColorMatrix& invertAlpha();
  ColorMatrix& rgb2Alpha(double r, double g, double b);
  ColorMatrix& setAlpha(double alpha);
  ColorMatrix& rotateRed(double degrees);
  ColorMatrix& rotateGreen(double degrees);
  ColorMatrix& rotateBlue(double degrees);
  ColorMatrix& shearRed(double green, double blue);
  ColorMatrix& shearGreen(double red, double blue);
  ColorMatrix& shearBlue(double red, double green);
  // A null type or an index outside 0..7 leaves the matrix unchanged.
  ColorMatrix& applyColorDeficiency(const ColorDeficiencyTypesPtr& type);
  ColorMatrix& applyColorDeficiency(int32_t index);
  ColorMatrix& mul(const Coefficients& operand);

  // Applies the matrix to inColor (channels on the 0..255 scale) and writes whole
  // numbers clamped to 0..255 into outColor, which is returned.
  ARGBPtr applyMatrix(const ARGBPtr& inColor, const ARGBPtr& outColor) const;
  // Reads R, G, B, A from indexes 0..3 (missing entries are 0), writes the transformed
  // values back and returns the same list.
  rt::ListPtr transformVector(const rt::ListPtr& values) const;
  // Builds preHue and postHue once.
  void initHue();
  // Writes m11 … m45 into indexes 0..19 and returns the same list.
  rt::ListPtr toArray(const rt::ListPtr& list) const;
  void set(const Coefficients& c);
  Coefficients coefficients() const;

  // out := a ⊗ b, returned; out may be a or b.
  static ColorMatrix& mulMatrixMatrix(const ColorMatrix& a, const ColorMatrix& b, ColorMatrix& out);
  // Each coefficient of out becomes (1 - t)·a + t·b; out is returned.
  static ColorMatrix& blendMatrixMatrix(const ColorMatrix& a, const ColorMatrix& b, ColorMatrix& out, double t);

  double m11, m12, m13, m14, m15;
  double m21, m22, m23, m24, m25;
  double m31, m32, m33, m34, m35;
  double m41, m42, m43, m44, m45;
  rt::ListPtr matrix;
  ColorMatrixPtr preHue;
  ColorMatrixPtr postHue;
  bool hueInitialized = false;

 private:
  ColorMatrix& concat(const Coefficients& operand);
};

}  // namespace com::quentyl::utils
