// Script statics: colour filters as plain lists (the kind's name, then its numbers),
// which Actor::setFilter applies to an actor's drawing.

#include "engine/behavior/Script.h"
#include "engine/utils/ColorMatrix.h"

namespace com::quentyl::behavior {

namespace {

// Every filter list starts with its kind's name. A filter with no parameters is that single entry.
rt::ListPtr kindOnly(const char* kind) { return rt::makeList(rt::Value(kind)); }

// The kind, then the matrix's 20 coefficients m11 … m45.
rt::ListPtr matrixFilter(const char* kind, const utils::ColorMatrix& m) {
  auto list = kindOnly(kind);
  // The coefficients follow the kind in the order coefficients() yields them.
  for (double c : m.coefficients()) list->push(c);
  return list;
}

}  // namespace

rt::ListPtr Script::createGrayscaleFilter() { return kindOnly("GrayscaleFilter"); }

rt::ListPtr Script::createNegativeFilter() { return kindOnly("NegativeFilter"); }

rt::ListPtr Script::createSepiaFilter() {
  utils::ColorMatrix sepia;
  sepia.set({0.34, 0.33, 0.33, 0, 30, 0.33, 0.34, 0.33, 0, 20, 0.33, 0.33, 0.34, 0, 0, 0, 0, 0, 1, 0});
  return matrixFilter("SepiaFilter", sepia);
}

rt::ListPtr Script::createTintFilter(int32_t color, double amount) {
  auto list = kindOnly("TintFilter");
  // The colour is read as 0xRRGGBB: bits 16 to 23 are red, 8 to 15 green and 0 to 7 blue, and each
  // is scaled to 0..1. Higher bits are dropped by the masks. For example, 0xFF8000 gives 1, about
  // 0.502, and 0, followed by amount.
  list->push(((color >> 16) & 255) / 255.0);
  list->push(((color >> 8) & 255) / 255.0);
  list->push((color & 255) / 255.0);
  list->push(amount);
  return list;
}

rt::ListPtr Script::createHueFilter(double degrees) {
  utils::ColorMatrix m;
  m.adjustHue(degrees);
  // After the hue turn, adjustSaturation gets 1, the same factor that createSaturationFilter
  // passes for 100 percent.
  m.adjustSaturation(1);
  return matrixFilter("HueFilter", m);
}

rt::ListPtr Script::createSaturationFilter(double percent) {
  utils::ColorMatrix m;
  // Percent becomes a factor, so 100 gives 1 and 50 gives 0.5.
  m.adjustSaturation(percent / 100);
  return matrixFilter("SaturationFilter", m);
}

rt::ListPtr Script::createBrightnessFilter(double percent) {
  utils::ColorMatrix m;
  // Brightness is likewise a fraction: 25 percent passes 0.25.
  m.adjustBrightness(percent / 100);
  return matrixFilter("BrightnessFilter", m);
}

}  // namespace com::quentyl::behavior
