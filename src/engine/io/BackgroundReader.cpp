/*
 * Picks the background model from the element's type: "color-bg" gives a solid colour, "grad-bg" a
 * two-colour gradient, and any other type an image background, static when both speeds are 0 and
 * scrolling otherwise. Colours are built opaque from their byte attributes.
 */
#include "engine/io/BackgroundReader.h"

#include "engine/io/DataValues.h"
#include "engine/models/background/ColorBackground.h"
#include "engine/models/background/GradientBackground.h"
#include "engine/models/background/ImageBackground.h"
#include "engine/models/background/ScrollingBackground.h"

namespace com::quentyl::io {

using namespace models::background;

namespace {
int32_t opaque(int32_t r, int32_t g, int32_t b) {
  // For r = 255, g = 128, b = 0 the result is 0xFFFF8000.
  return static_cast<int32_t>(0xFF000000u | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
                              static_cast<uint32_t>(b));
}
}  // namespace

models::ResourcePtr BackgroundReader::read(int32_t ID, int32_t atlasID, const std::string& type,
                                           const std::string& name, const platform::XmlElement& xml) {
  if (type == "color-bg") {
    int32_t r = DataValues::intAttribute(xml, "red");
    int32_t g = DataValues::intAttribute(xml, "green");
    int32_t b = DataValues::intAttribute(xml, "blue");
    // A channel of -1 in any of the three makes the background transparent.
    if (r == -1 || g == -1 || b == -1) return std::make_shared<ColorBackground>(ColorBackground::TRANSPARENT);
    return std::make_shared<ColorBackground>(opaque(r, g, b));
  }
  if (type == "grad-bg") {
    int32_t r1 = DataValues::intAttribute(xml, "r1"), g1 = DataValues::intAttribute(xml, "g1"),
            b1 = DataValues::intAttribute(xml, "b1");
    int32_t r2 = DataValues::intAttribute(xml, "r2"), g2 = DataValues::intAttribute(xml, "g2"),
            b2 = DataValues::intAttribute(xml, "b2");
    // The gradient runs from the first colour to the second.
    return std::make_shared<GradientBackground>(opaque(r1, g1, b1), opaque(r2, g2, b2));
  }
  double dx = DataValues::realAttribute(xml, "dx");
  double dy = DataValues::realAttribute(xml, "dy");
  double xpf = DataValues::realAttribute(xml, "xpf");
  double ypf = DataValues::realAttribute(xml, "ypf");
  int32_t frames = DataValues::intAttribute(xml, "numframes");
  std::vector<int32_t> durations;
  // The durations list is read only when the frame count is above 0; otherwise it stays empty.
  if (frames > 0) durations = DataValues::intListAttribute(xml, "durations");
  bool repeats = DataValues::boolAttribute(xml, "repeats");
  // A NaN speed differs from 0, so it makes a scrolling background.
  if (dx == 0 && dy == 0) return std::make_shared<ImageBackground>(ID, atlasID, name, durations, xpf, ypf, repeats);
  // A scrolling background also carries the speeds dx and dy.
  return std::make_shared<ScrollingBackground>(ID, atlasID, name, durations, xpf, ypf, repeats, dx, dy);
}

}  // namespace com::quentyl::io
