// The one definition of stb_image_write in the generator (the platform layer has its
// own, in its own library, which the generator does not link).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "PngFile.h"

namespace gen {

namespace {
void append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}
}  // namespace

std::string encodePng(const Raster& raster) {
  // Set once, before any encoding (pictures are encoded on several threads). Flat
  // placeholder art compresses about as well without the row filters, and faster.
  static const bool settings = (stbi_write_png_compression_level = 8, stbi_write_force_png_filter = 0, true);
  (void)settings;
  std::string out;
  stbi_write_png_to_func(append, &out, raster.width(), raster.height(), 4, raster.pixels().data(), raster.width() * 4);
  return out;
}

}  // namespace gen
