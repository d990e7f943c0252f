// The PNG reader of stb_image, compiled here alone (no other format can be mistaken for
// an image) and private to this file. Every block it allocates starts zeroed: its
// inflater copies matches of distance 0 (codes a correct stream never holds) from the
// output it has not written yet, and must then read zeros, never what the heap held
// before, so that a broken file decodes the same every time and shows no old memory.

#include "platform/display/PngDecoder.h"

#include <bit>
#include <cstdlib>
#include <cstring>

namespace {

void* zeroedBlock(size_t size) { return std::calloc(1, size); }

void* grownZeroed(void* block, size_t oldSize, size_t newSize) {
  auto* grown = static_cast<unsigned char*>(std::realloc(block, newSize));
  if (grown && newSize > oldSize) std::memset(grown + oldSize, 0, newSize - oldSize);
  return grown;
}

}  // namespace

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MALLOC(size) zeroedBlock(size)
#define STBI_REALLOC_SIZED(block, oldSize, newSize) grownZeroed(block, oldSize, newSize)
#define STBI_FREE(block) std::free(block)
#include "stb_image.h"

namespace platform {

bool decodePng(const uint8_t* bytes, size_t size, int32_t& width, int32_t& height, std::vector<uint32_t>& argb,
               std::string* why) {
  int w = 0, h = 0, n = 0;
  unsigned char* rgba = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &n, 4);
  if (!rgba) {
    if (why) *why = stbi_failure_reason() ? stbi_failure_reason() : "not an image";
    return false;
  }
  // Converted to ARGB words in the decoder's buffer, then copied once into the
  // bitmap (no fill before).
  const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
  for (size_t i = 0; i < count; ++i) {
    unsigned char* p = rgba + i * 4;
    uint32_t word;
    if constexpr (std::endian::native == std::endian::little) {
      // Read as one word (A, B, G, R from the top): swapping R and B gives ARGB, in a
      // loop the compiler turns into vector instructions.
      uint32_t abgr;
      std::memcpy(&abgr, p, sizeof abgr);
      word = (abgr & 0xFF00FF00u) | (abgr & 0xFFu) << 16 | (abgr >> 16 & 0xFFu);
    } else {
      word = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 |
             p[2];
    }
    std::memcpy(p, &word, sizeof word);
  }
  const auto* words = reinterpret_cast<const uint32_t*>(rgba);
  argb.assign(words, words + count);
  width = w;
  height = h;
  stbi_image_free(rgba);
  return true;
}

}  // namespace platform
