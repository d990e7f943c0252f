#pragma once
// Looks over a PNG file's structure before the image decoder sees it. The decoder
// allocates what a header or chunk claims before it reads it, so a few hundred bytes
// could make it allocate gigabytes and work for seconds. Accepted: the PNG signature,
// an image header first with a valid colour type and depth, a size of at most
// maxPixels, every chunk up to the end chunk whole within the file, and enough
// compressed image data for the declared size (deflate makes at most 1032 bytes of
// one).

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// The image size the header declares.
struct PngSize {
  uint32_t width = 0, height = 0;
};

// The empty text when the bytes may be decoded (with the declared size in *declared
// when given); otherwise the reason.
std::string checkPng(const uint8_t* bytes, size_t size, int64_t maxPixels, PngSize* declared = nullptr);

}  // namespace platform
