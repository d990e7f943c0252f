// Feeds mutated font descriptions to the AngelCode font reader over a small image,
// then lays out, measures and draws a line with the font (escapes included). The
// first byte chooses the image's size (1 to 16 pixels a side, or no image at all);
// the rest is the ".fnt" text. Nothing may read or write out of bounds, overflow or
// grow without bound.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/graphics/fonts/BitmapFont.h"
#include "platform/display/Shape.h"
#include "platform/xml/XmlDocument.h"
#include "runtime/Error.h"
#include "runtime/Trace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static bool quiet = (rt::setTraceSink([](const std::string&) {}), true);
  (void)quiet;
  using com::quentyl::graphics::fonts::BitmapFont;
  const int side = data[0] % 17;
  auto image = side ? platform::BitmapData::create(side, side, true, 0xFFFFFFFF) : nullptr;
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    auto doc = platform::XmlDocument::parse(text, "fuzz.fnt");
    BitmapFont font;
    font.loadAngelCode(image, doc.root(), "fuzz.fnt");
    std::vector<double> records;
    const std::string_view line = "Ab ~x0041~x12 ~";
    font.render(records, line, 0xFFFFFF, 1, 0, 0, 1, 1.5);
    (void)font.getTextWidth(line, -3, 2.5);
    (void)font.getFontHeight();
    platform::Shape shape;
    font.drawText(shape.graphics(), records);
    (void)shape.graphics().mesh();
  } catch (const rt::Error&) {
  }
  return 0;
}
