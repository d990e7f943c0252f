#pragma once
// Conversions between 8-bit colour channels and 0..1 float channels, shared by RGB,
// ARGB and ColorMatrix. Packed colours are handled as uint32_t so that shifts never
// overflow a signed integer; results go back to the signed 32-bit form.

#include <cstdint>

#include "engine/utils/Mathematics.h"

namespace com::quentyl::utils::colorbytes {

// The nearest 64-bit float to 1/255; bytes become channels by multiplying with it.
inline constexpr double BYTE_TO_CHANNEL = 0.00392156862745098;

inline uint32_t u(int32_t v) { return static_cast<uint32_t>(v); }
inline int32_t s(uint32_t v) { return static_cast<int32_t>(v); }

// x * 255 rounded halves away from zero, not clamped.
inline int32_t toByte(double x) { return Mathematics::round(x * 255); }
// x clamped to 0..1 first (NaN ends as 0), so the byte is always 0..255.
inline int32_t toByteClamped(double x) { return toByte(Mathematics::fclamp(x, 0, 1)); }

inline double toChannel(int32_t byte) { return byte * BYTE_TO_CHANNEL; }

}  // namespace com::quentyl::utils::colorbytes
