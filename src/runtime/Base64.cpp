/*
 * Encodes bytes as six-bit groups and decodes them back by accumulating bits, with a 256-entry
 * lookup built from the alphabet on every decode call. The default-alphabet entry points add a
 * length check before decoding. The general ones index the alphabet up to position 63, so it must
 * hold at least 64 characters.
 */
#include "runtime/Base64.h"

#include <array>
#include <cstdint>

#include "runtime/Error.h"

namespace rt::base64 {
namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789%:";

std::array<int8_t, 256> indexOf(std::string_view alphabet) {
  std::array<int8_t, 256> t{};
  t.fill(-1);
  // Characters past the 64th are ignored, and a repeated character maps to its last position.
  // Every other byte stays -1.
  for (size_t i = 0; i < alphabet.size() && i < 64; ++i) t[static_cast<uint8_t>(alphabet[i])] = static_cast<int8_t>(i);
  return t;
}
}  // namespace

std::string encodeWith(std::string_view bytes, std::string_view alphabet) {
  std::string out;
  // This is the exact output size: 1 byte gives 2 characters, 2 bytes give 3 and 3 bytes give 4.
  out.reserve((bytes.size() * 4 + 2) / 3);
  size_t i = 0;
  auto byte = [&](size_t k) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[k])); };
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t v = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    out += alphabet[v >> 18 & 63];
    out += alphabet[v >> 12 & 63];
    out += alphabet[v >> 6 & 63];
    out += alphabet[v & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest == 1) {
    uint32_t v = byte(i) << 16;
    out += alphabet[v >> 18 & 63];
    out += alphabet[v >> 12 & 63];
  } else if (rest == 2) {
    uint32_t v = byte(i) << 16 | byte(i + 1) << 8;
    out += alphabet[v >> 18 & 63];
    out += alphabet[v >> 12 & 63];
    out += alphabet[v >> 6 & 63];
  }
  return out;
}

std::string decodeWith(std::string_view text, std::string_view alphabet, const char* badCharacterError) {
  const auto index = indexOf(alphabet);
  std::string out;
  out.reserve(text.size() * 3 / 4);
  uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    int8_t d = index[static_cast<uint8_t>(c)];
    if (d < 0) throwText(badCharacterError);
    // Fewer than 14 bits are ever pending (under 8 left over plus 6 new), so 24 bits of
    // accumulator suffice. Two characters give 12 bits: one byte from the top 8, and the low 4 are
    // dropped.
    acc = (acc << 6 | static_cast<uint32_t>(d)) & 0xFFFFFF;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>(acc >> bits & 0xFF);
    }
  }
  return out;
}

std::string encode(std::string_view bytes) { return encodeWith(bytes, kAlphabet); }

std::string decode(std::string_view text) {
  // A single leftover character carries only 6 bits, fewer than one byte.
  if (text.size() % 4 == 1) throwText("Invalid bytes length");
  return decodeWith(text, kAlphabet, "Invalid bytes character");
}

}  // namespace rt::base64
