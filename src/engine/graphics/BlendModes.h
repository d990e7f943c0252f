#pragma once
// The blend-mode names of the game data and scripts ("add", "multiply", ...) and the
// display list's blend modes they stand for. Names are exact: "Multiply" is no name.

#include <map>
#include <optional>
#include <string>

#include "platform/display/BlendMode.h"
#include "runtime/Reflect.h"

namespace com::quentyl::graphics {

class BlendModes : public rt::Object {
  RT_OBJECT(BlendModes)
 public:
  static const std::map<std::string, platform::BlendMode>& stringBlendMap();
  // The mode of the name; nothing when the name is not one of the thirteen.
  static std::optional<platform::BlendMode> get(const std::string& name);
  // The same as a value: the mode's text form ("ADD"), or null.
  static rt::Value getValue(const std::string& name);
};

}  // namespace com::quentyl::graphics
