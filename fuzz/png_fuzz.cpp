// Feeds arbitrary bytes to the image reader (PNG files of sprites, tilesets,
// backgrounds and fonts). What is not a readable image must give no bitmap, never a
// crash or unbounded memory or time; a bitmap read has the size it claims. Read on
// demand, the same bytes give the same answer, and the decoded pixels when first
// asked for (or a transparent image of the declared size when only then the data
// proves bad).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "runtime/Trace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (rt::setTraceSink([](const std::string&) {}), true);
  (void)quiet;
  auto bitmap = platform::BitmapData::fromPng(data, size);
  if (bitmap && bitmap->pixels().size() != static_cast<size_t>(bitmap->width()) * bitmap->height()) __builtin_trap();
  auto onDemand = platform::BitmapData::fromPngOnDemand(std::vector<uint8_t>(data, data + size), "fuzz");
  if (bitmap && !onDemand) __builtin_trap();
  if (!onDemand) return 0;
  const auto& pixels = onDemand->pixels();
  if (pixels.size() != static_cast<size_t>(onDemand->width()) * onDemand->height()) __builtin_trap();
  if (bitmap && pixels != bitmap->pixels()) __builtin_trap();
  return 0;
}
