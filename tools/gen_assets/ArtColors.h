#pragma once
// Colour arithmetic of the placeholder art, on 0xAARRGGBB words.

#include <algorithm>
#include <cstdint>

namespace gen {

// Each channel moved towards white (amount > 0) or black (amount < 0) by |amount| of
// the way; the alpha stays.
inline uint32_t shade(uint32_t argb, double amount) {
  auto channel = [&](int shift) {
    const double c = (argb >> shift) & 255;
    const double v = amount >= 0 ? c + (255 - c) * amount : c * (1 + amount);
    return static_cast<uint32_t>(std::clamp(v + 0.5, 0.0, 255.0)) << shift;
  };
  return (argb & 0xFF000000) | channel(16) | channel(8) | channel(0);
}

// a's colour moved by t of the way to b's; a's alpha.
inline uint32_t mix(uint32_t a, uint32_t b, double t) {
  auto channel = [&](int shift) {
    const double x = (a >> shift) & 255, y = (b >> shift) & 255;
    return static_cast<uint32_t>(x + (y - x) * t + 0.5) << shift;
  };
  return (a & 0xFF000000) | channel(16) | channel(8) | channel(0);
}

inline uint32_t withAlpha(uint32_t argb, uint32_t alpha) { return (alpha << 24) | (argb & 0xFFFFFF); }

// Grey of the same brightness, halfway.
inline uint32_t greyed(uint32_t argb) {
  const uint32_t r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
  const uint32_t y = (r * 3 + g * 6 + b) / 10;
  return (argb & 0xFF000000) | ((r + y) / 2) << 16 | ((g + y) / 2) << 8 | (b + y) / 2;
}

inline int brightness(uint32_t argb) {
  return static_cast<int>((((argb >> 16) & 255) * 3 + ((argb >> 8) & 255) * 6 + (argb & 255)) / 10);
}

// Dark ink on a light ground, light ink on a dark one.
inline uint32_t inkOn(uint32_t ground) { return brightness(ground) > 140 ? 0xFF201810 : 0xFFF6EEDC; }
inline uint32_t inkShadowOn(uint32_t ground) { return brightness(ground) > 140 ? 0x60FFFFFF : 0xA0000000; }

}  // namespace gen
