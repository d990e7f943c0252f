// The reflection table of ColorMatrix: its coefficients, fields and operations by name.

#include <functional>
#include <string>

#include "engine/utils/ColorMatrix.h"
#include "runtime/Arguments.h"

namespace com::quentyl::utils {

namespace {

// Reflection helpers: a missing or null argument takes the operation's default
// (rt::numberArg and its kin), and adjustments answer with the matrix itself so that
// calls chain.
using rt::intArg;
using rt::numberArg;
// Flags default to false, so clearChannels() with no arguments clears nothing.
bool flag(rt::Args a, size_t i) { return rt::flagArg(a, i, false); }
// The owning shared_ptr is recovered through weak_from_this, so the script gets back the same
// object it called. If no shared_ptr owns m, lock() yields an empty pointer.
rt::Value self(ColorMatrix& m) { return rt::Value(std::static_pointer_cast<ColorMatrix>(m.weak_from_this().lock())); }
ColorMatrix& matrixArg(rt::Args a, size_t i, const char* op) {
  // An absent argument, or one that as<ColorMatrix>() turns into null, throws with the operation's
  // name.
  auto m = i < a.size() ? a[i].as<ColorMatrix>() : nullptr;
  if (!m) rt::throwText(std::string("ColorMatrix.") + op + ": matrix arguments must not be null");
  return *m;
}
ColorMatrix::Coefficients twenty(rt::Args a) {
  ColorMatrix::Coefficients c{};
  // The twenty numbers are read in row order m11…m45, and any missing one takes numberArg's
  // default.
  for (size_t i = 0; i < c.size(); ++i) c[i] = numberArg(a, i);
  return c;
}

using Adjust = std::function<void(ColorMatrix&, rt::Args)>;
std::function<rt::Value(ColorMatrix&, rt::Args)> chained(Adjust f) {
  // The adjustment's own result is dropped, and the wrapper answers with the matrix itself.
  return [f = std::move(f)](ColorMatrix& m, rt::Args a) {
    f(m, a);
    return self(m);
  };
}

}  // namespace

RT_REFLECT(ColorMatrix, "com.quentyl.utils.ColorMatrix", rt::Object) {
  c.field("m11", &ColorMatrix::m11).field("m12", &ColorMatrix::m12).field("m13", &ColorMatrix::m13);
  c.field("m14", &ColorMatrix::m14).field("m15", &ColorMatrix::m15);
  c.field("m21", &ColorMatrix::m21).field("m22", &ColorMatrix::m22).field("m23", &ColorMatrix::m23);
  c.field("m24", &ColorMatrix::m24).field("m25", &ColorMatrix::m25);
  c.field("m31", &ColorMatrix::m31).field("m32", &ColorMatrix::m32).field("m33", &ColorMatrix::m33);
  c.field("m34", &ColorMatrix::m34).field("m35", &ColorMatrix::m35);
  c.field("m41", &ColorMatrix::m41).field("m42", &ColorMatrix::m42).field("m43", &ColorMatrix::m43);
  c.field("m44", &ColorMatrix::m44).field("m45", &ColorMatrix::m45);
  // Because hueInitialized is exposed, a script that clears it makes the next initHue build new
  // preHue and postHue.
  c.field("matrix", &ColorMatrix::matrix).field("preHue", &ColorMatrix::preHue);
  c.field("postHue", &ColorMatrix::postHue).field("hueInitialized", &ColorMatrix::hueInitialized);

  using M = ColorMatrix;
  using A = rt::Args;
  c.rawMethod("identity", chained([](M& m, A) { m.identity(); }));
  c.rawMethod("invert", chained([](M& m, A) { m.invert(); }));
  c.rawMethod("adjustSaturation", chained([](M& m, A a) { m.adjustSaturation(numberArg(a, 0)); }));
  c.rawMethod("adjustBrightness", chained([](M& m, A a) { m.adjustBrightness(numberArg(a, 0)); }));
  c.rawMethod("adjustBrightnessRGB",
              chained([](M& m, A a) { m.adjustBrightnessRGB(numberArg(a, 0), numberArg(a, 1), numberArg(a, 2)); }));
  c.rawMethod("adjustContrast", chained([](M& m, A a) { m.adjustContrast(numberArg(a, 0)); }));
  c.rawMethod("adjustContrastRGB",
              chained([](M& m, A a) { m.adjustContrastRGB(numberArg(a, 0), numberArg(a, 1), numberArg(a, 2)); }));
  c.rawMethod("adjustHue", chained([](M& m, A a) { m.adjustHue(numberArg(a, 0)); }));
  c.rawMethod("luminance2Alpha", chained([](M& m, A) { m.luminance2Alpha(); }));
  c.rawMethod("adjustAlphaContrast", chained([](M& m, A a) { m.adjustAlphaContrast(numberArg(a, 0)); }));
  // amount defaults to 1, as in the C++ signature, so colorize(rgb) applies the full tint.
  c.rawMethod("colorize", chained([](M& m, A a) { m.colorize(intArg(a, 0), numberArg(a, 1, 1)); }));
  c.rawMethod("rotateHue", chained([](M& m, A a) { m.rotateHue(numberArg(a, 0)); }));
  c.rawMethod("setChannels", chained([](M& m, A a) {
                // These defaults match the C++ signature and give identity.
                m.setChannels(intArg(a, 0, 1), intArg(a, 1, 2), intArg(a, 2, 4), intArg(a, 3, 8));
              }));
  c.rawMethod("average", chained([](M& m, A a) {
                m.average(numberArg(a, 0, 0.33333333), numberArg(a, 1, 0.33333333), numberArg(a, 2, 0.33333333));
              }));
  c.rawMethod("threshold", chained([](M& m, A a) { m.threshold(numberArg(a, 0), numberArg(a, 1, 256)); }));
  c.rawMethod("desaturate", chained([](M& m, A) { m.desaturate(); }));
  c.rawMethod("setMultiplicators", chained([](M& m, A a) {
                m.setMultiplicators(numberArg(a, 0, 1), numberArg(a, 1, 1), numberArg(a, 2, 1), numberArg(a, 3, 1));
              }));
  c.rawMethod("clearChannels",
              chained([](M& m, A a) { m.clearChannels(flag(a, 0), flag(a, 1), flag(a, 2), flag(a, 3)); }));
  c.rawMethod("thresholdAlpha", chained([](M& m, A a) { m.thresholdAlpha(numberArg(a, 0), numberArg(a, 1, 256)); }));
  c.rawMethod("averageRGB2Alpha", chained([](M& m, A) { m.averageRGB2Alpha(); }));
  c.rawMethod("invertAlpha", chained([](M& m, A) { m.invertAlpha(); }));
  c.rawMethod("rgb2Alpha", chained([](M& m, A a) { m.rgb2Alpha(numberArg(a, 0), numberArg(a, 1), numberArg(a, 2)); }));
  c.rawMethod("setAlpha", chained([](M& m, A a) { m.setAlpha(numberArg(a, 0)); }));
  c.rawMethod("rotateRed", chained([](M& m, A a) { m.rotateRed(numberArg(a, 0)); }));
  c.rawMethod("rotateGreen", chained([](M& m, A a) { m.rotateGreen(numberArg(a, 0)); }));
  c.rawMethod("rotateBlue", chained([](M& m, A a) { m.rotateBlue(numberArg(a, 0)); }));
  c.rawMethod("shearRed", chained([](M& m, A a) { m.shearRed(numberArg(a, 0), numberArg(a, 1)); }));
  c.rawMethod("shearGreen", chained([](M& m, A a) { m.shearGreen(numberArg(a, 0), numberArg(a, 1)); }));
  c.rawMethod("shearBlue", chained([](M& m, A a) { m.shearBlue(numberArg(a, 0), numberArg(a, 1)); }));
  c.rawMethod("applyColorDeficiency", chained([](M& m, A a) {
                // A ColorDeficiencyTypes value or a number is accepted. No argument, or one of any
                // other kind, leaves the matrix unchanged, and the matrix is still returned.
                if (a.empty()) return;
                if (auto type = a[0].as<ColorDeficiencyTypes>())
                  m.applyColorDeficiency(type);
                else if (a[0].isNumber())
                  m.applyColorDeficiency(a[0].toInt());
              }));
  // The twenty coefficients are taken as separate arguments, not as one list.
  c.rawMethod("mul", chained([](M& m, A a) { m.mul(twenty(a)); }));
  c.rawMethod("set", [](M& m, A a) {
    m.set(twenty(a));
    // Unlike the adjustments, set answers with an empty value, so it cannot continue a chain.
    return rt::Value();
  });
  // These methods are bound directly without the chained wrapper, so they return their own
  // results.
  c.method("applyMatrix", &ColorMatrix::applyMatrix);
  c.method("transformVector", &ColorMatrix::transformVector);
  c.method("initHue", &ColorMatrix::initHue);
  c.method("toArray", &ColorMatrix::toArray);

  c.staticField("LUMA_R", &ColorMatrix::LUMA_R).staticField("LUMA_G", &ColorMatrix::LUMA_G);
  c.staticField("LUMA_B", &ColorMatrix::LUMA_B).staticField("LUMA_R2", &ColorMatrix::LUMA_R2);
  c.staticField("LUMA_G2", &ColorMatrix::LUMA_G2).staticField("LUMA_B2", &ColorMatrix::LUMA_B2);
  c.staticField("INV3", &ColorMatrix::INV3);
  c.rawStaticMethod("mulMatrixMatrix", [](A a) {
    // out is checked first, and the call answers with that same argument so the script keeps its
    // object.
    ColorMatrix& out = matrixArg(a, 2, "mulMatrixMatrix");
    ColorMatrix::mulMatrixMatrix(matrixArg(a, 0, "mulMatrixMatrix"), matrixArg(a, 1, "mulMatrixMatrix"), out);
    return a[2];
  });
  c.rawStaticMethod("blendMatrixMatrix", [](A a) {
    ColorMatrix& out = matrixArg(a, 2, "blendMatrixMatrix");
    ColorMatrix::blendMatrixMatrix(matrixArg(a, 0, "blendMatrixMatrix"), matrixArg(a, 1, "blendMatrixMatrix"), out,
                                   numberArg(a, 3));
    return a[2];
  });
}

}  // namespace com::quentyl::utils
