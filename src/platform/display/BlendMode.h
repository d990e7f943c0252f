#pragma once
// How a display object's pixels combine with what is already drawn.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum class BlendMode : uint8_t {
  Normal,
  Add,
  Alpha,
  Darken,
  Difference,
  Erase,
  HardLight,
  Invert,
  Layer,
  Lighten,
  Multiply,
  Overlay,
  Screen,
  Subtract,
};

// The mode's text form, upper case ("NORMAL", "ADD", "HARDLIGHT", ...).
const char* blendModeText(BlendMode mode);
// The mode of a lower-case name ("add", "hardlight", ...) or of its upper-case text
// form; nothing for any other text.
std::optional<BlendMode> blendModeFromName(std::string_view name);

}  // namespace platform
