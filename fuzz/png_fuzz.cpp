// Feeds arbitrary bytes to the image reader (PNG files of sprites, tilesets,
// backgrounds and fonts). What is not a readable image must give no bitmap, never a
// crash or unbounded memory; a bitmap read has the size it claims.
#include <cstddef>
#include <cstdint>

#include "platform/display/BitmapData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto bitmap = platform::BitmapData::fromPng(data, size);
  if (bitmap && bitmap->pixels().size() != static_cast<size_t>(bitmap->width()) * bitmap->height()) __builtin_trap();
  return 0;
}
