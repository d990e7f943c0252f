#include "platform/display/PngCheck.h"

#include <cstring>

namespace platform {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The most bytes deflate can make of one byte of compressed data (258-byte matches
// coded in two bits each), and room for a stream's own header and end.
constexpr uint64_t kMaxInflation = 1032;
constexpr uint64_t kStreamSlack = 64;

uint32_t read32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
         static_cast<uint32_t>(p[3]);
}

// Samples per pixel of the colour type with the bit depth, or 0 when the pair is not
// one PNG allows.
int channelsOf(uint8_t colourType, uint8_t depth) {
  const bool low = depth == 1 || depth == 2 || depth == 4;
  switch (colourType) {
    case 0: return low || depth == 8 || depth == 16 ? 1 : 0;  // grey
    case 2: return depth == 8 || depth == 16 ? 3 : 0;         // RGB
    case 3: return low || depth == 8 ? 1 : 0;                 // palette
    case 4: return depth == 8 || depth == 16 ? 2 : 0;         // grey and alpha
    case 6: return depth == 8 || depth == 16 ? 4 : 0;         // RGBA
    default: return 0;
  }
}

}  // namespace

std::string checkPng(const uint8_t* bytes, size_t size, int64_t maxPixels, PngSize* declared) {
  if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0)
    return "not a PNG file (no PNG signature)";
  size_t pos = sizeof kSignature;
  if (size - pos < 8 + 13 + 4 || read32(bytes + pos) != 13 || std::memcmp(bytes + pos + 4, "IHDR", 4) != 0)
    return "the PNG image header is missing";
  const uint8_t* header = bytes + pos + 8;
  const uint32_t width = read32(header), height = read32(header + 4);
  const uint8_t depth = header[8], colourType = header[9];
  if (width == 0 || height == 0) return "the PNG image is empty";
  const int channels = channelsOf(colourType, depth);
  if (channels == 0) return "the PNG colour type or bit depth is invalid";
  const uint64_t pixels = uint64_t{width} * height;
  if (pixels > static_cast<uint64_t>(maxPixels))
    return "the PNG image is too large (" + std::to_string(width) + " by " + std::to_string(height) + ")";

  // Every chunk up to the end chunk whole (its length, type, data and check value);
  // what follows the end chunk is never read.
  uint64_t imageData = 0;
  bool ended = false;
  while (!ended && pos < size) {
    if (size - pos < 12) return "a PNG chunk runs past the end of the file";
    const uint32_t length = read32(bytes + pos);
    if (length > size - pos - 12) return "a PNG chunk runs past the end of the file";
    const uint8_t* type = bytes + pos + 4;
    if (std::memcmp(type, "IDAT", 4) == 0) {
      // The decoder copies each image data chunk into a block it makes for the first
      // bytes it gets, and is not ready for a chunk of none.
      if (length == 0) return "a PNG image data chunk is empty";
      imageData += length;
    }
    ended = std::memcmp(type, "IEND", 4) == 0;
    pos += 12 + static_cast<size_t>(length);
  }
  if (!ended) return "the PNG file has no end chunk";
  if (imageData == 0) return "the PNG file has no image data";
  // Each row starts with its filter byte; an interlaced image needs more than this.
  const uint64_t rowBytes = (uint64_t{width} * channels * depth + 7) / 8;
  const uint64_t needed = uint64_t{height} * (1 + rowBytes);
  if (needed > imageData * kMaxInflation + kStreamSlack)
    return "the PNG image data is too short for " + std::to_string(width) + " by " + std::to_string(height) + " pixels";
  if (declared) *declared = {width, height};
  return {};
}

}  // namespace platform
