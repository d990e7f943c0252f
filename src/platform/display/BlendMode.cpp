/*
 * Converts between BlendMode values and their text names through one table of 14 entries, each
 * holding a mode with its lower- and upper-case name. Both lookups scan the table in order and
 * return the first match.
 */
#include "platform/display/BlendMode.h"

#include <array>
#include <utility>

namespace platform {

namespace {
struct Names {
  BlendMode mode;
  const char* lower;
  const char* upper;
};
constexpr std::array<Names, 14> kNames{{
    {BlendMode::Normal, "normal", "NORMAL"},
    {BlendMode::Add, "add", "ADD"},
    {BlendMode::Alpha, "alpha", "ALPHA"},
    {BlendMode::Darken, "darken", "DARKEN"},
    {BlendMode::Difference, "difference", "DIFFERENCE"},
    {BlendMode::Erase, "erase", "ERASE"},
    {BlendMode::HardLight, "hardlight", "HARDLIGHT"},
    {BlendMode::Invert, "invert", "INVERT"},
    {BlendMode::Layer, "layer", "LAYER"},
    {BlendMode::Lighten, "lighten", "LIGHTEN"},
    {BlendMode::Multiply, "multiply", "MULTIPLY"},
    {BlendMode::Overlay, "overlay", "OVERLAY"},
    {BlendMode::Screen, "screen", "SCREEN"},
    {BlendMode::Subtract, "subtract", "SUBTRACT"},
}};
}  // namespace

// A value not found in the table gives "NORMAL".
const char* blendModeText(BlendMode mode) {
  for (auto& n : kNames)
    if (n.mode == mode) return n.upper;
  return "NORMAL";
}

// Only the exact all-lower or all-upper spelling matches; mixed case such as "HardLight" gives
// nothing.
std::optional<BlendMode> blendModeFromName(std::string_view name) {
  for (auto& n : kNames)
    if (name == n.lower || name == n.upper) return n.mode;
  return std::nullopt;
}

}  // namespace platform
