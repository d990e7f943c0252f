// Filter lists of the script statics: their kinds, the numbers of the tint, and the
// matrices of sepia, brightness, saturation and hue (row by row, the offset last).
// How each filter looks on an actor is in actor_render_test.cpp.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/behavior/Script.h"

using com::quentyl::behavior::Script;

namespace {

// Skips item 0, which holds the filter's kind name, and converts the rest with toFloat. A matrix
// filter of 21 items yields its 20 coefficients, and a tint filter yields its four numbers.
std::vector<double> numbers(const rt::ListPtr& filter) {
  std::vector<double> out;
  for (size_t i = 1; i < filter->items.size(); ++i) out.push_back(filter->items[i].toFloat());
  return out;
}

// The identity as four rows of five, with each row's offset last. The ones sit at indices 0, 6, 12
// and 18, and every offset (4, 9, 14, 19) is 0.
const std::vector<double> kIdentity = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

// The size ASSERT returns before the loop, so a short list can never be indexed past its end. Each
// coefficient is compared within 1e-9, and the failure message names the filter and the index.
void expectMatrix(const rt::ListPtr& filter, const std::vector<double>& expected, const char* what) {
  auto got = numbers(filter);
  ASSERT_EQ(got.size(), 20u) << what;
  for (size_t i = 0; i < 20; ++i) EXPECT_NEAR(got[i], expected[i], 1e-9) << what << " [" << i << "]";
}

}  // namespace

TEST(ScriptFilters, KindsComeFirst) {
  EXPECT_EQ(Script::createGrayscaleFilter()->items, std::vector<rt::Value>{rt::Value("GrayscaleFilter")});
  EXPECT_EQ(Script::createNegativeFilter()->items, std::vector<rt::Value>{rt::Value("NegativeFilter")});
  // For 0xFF8000, red FF gives 1, green 0x80 gives 128/255, and blue gives 0. The fourth number,
  // 1, is the default amount when none is passed.
  auto tint = Script::createTintFilter(0xFF8000);
  EXPECT_EQ(tint->items[0], rt::Value("TintFilter"));
  EXPECT_EQ(numbers(tint), (std::vector<double>{1, 128 / 255.0, 0, 1}));
  // A second argument replaces that default amount, which is the last number of the tint.
  EXPECT_EQ(numbers(Script::createTintFilter(0x0000FF, 0.25)).back(), 0.25);
  // Every matrix filter holds its kind followed by 20 coefficients, 21 items in all, whatever its
  // adjustment.
  for (auto f : {Script::createSepiaFilter(), Script::createHueFilter(10), Script::createSaturationFilter(10),
                 Script::createBrightnessFilter(10)})
    EXPECT_EQ(f->items.size(), 21u);
  // A new list every time.
  auto a = Script::createGrayscaleFilter(), b = Script::createGrayscaleFilter();
  // Pushing onto a must leave b at one item. If the creators returned one shared list, b would
  // grow to two.
  a->push(1);
  EXPECT_EQ(b->items.size(), 1u);
}

TEST(ScriptFilters, MatricesFollowTheirAdjustments) {
  expectMatrix(Script::createSepiaFilter(),
               {0.34, 0.33, 0.33, 0, 30, 0.33, 0.34, 0.33, 0, 20, 0.33, 0.33, 0.34, 0, 0, 0, 0, 0, 1, 0}, "sepia");
  expectMatrix(Script::createBrightnessFilter(0), kIdentity, "brightness 0");
  auto bright = kIdentity;
  // Indices 4, 9 and 14 are the red, green and blue offsets. Brightness 50 gives 127.5 there,
  // which is half of 255, and leaves the rest of the identity unchanged.
  bright[4] = bright[9] = bright[14] = 127.5;
  expectMatrix(Script::createBrightnessFilter(50), bright, "brightness 50");
  expectMatrix(Script::createSaturationFilter(100), kIdentity, "saturation 100");
  expectMatrix(Script::createHueFilter(0), kIdentity, "hue 0");
  // The luminance weights. At saturation 0, each colour row becomes these three weights, so red,
  // green and blue all get the same gray.
  const double lr = 0.212671, lg = 0.71516, lb = 0.072169;
  expectMatrix(Script::createSaturationFilter(0), {lr, lg, lb, 0, 0, lr, lg, lb, 0, 0, lr, lg, lb, 0, 0, 0, 0, 0, 1, 0},
               "saturation 0");
  // At 180 degrees, only the first three coefficients of the red row are checked, each against a
  // multiple of the weights.
  auto hue = numbers(Script::createHueFilter(180));
  EXPECT_NEAR(hue[0], 2 * lr - 1, 1e-9);
  EXPECT_NEAR(hue[1], 2 * lg, 1e-9);
  EXPECT_NEAR(hue[2], 2 * lb, 1e-9);
}
