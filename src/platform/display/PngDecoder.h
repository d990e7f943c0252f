#pragma once
// The image decoder behind BitmapData: PNG only. Give it only files checkPng accepted.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Decodes the file into unpremultiplied ARGB words, rows from the top; false with the
// reason in *why (when given) when the data does not decode.
bool decodePng(const uint8_t* bytes, size_t size, int32_t& width, int32_t& height, std::vector<uint32_t>& argb,
               std::string* why);

}  // namespace platform
