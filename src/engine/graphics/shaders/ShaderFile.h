#pragma once
// The reader of ".glslx" shader files: an XML document whose first element holds a
// `fragment` element and optionally a `vertex` element, each holding the GLSL text of
// that program (a text node, or one CDATA section). Only the first element of each
// name counts; other children and all attributes are ignored.

#include <optional>
#include <string>
#include <string_view>

namespace com::quentyl::graphics::shaders {

class ShaderFile {
 public:
  std::optional<std::string> vertex;  // none: the pass's default vertex program
  std::string fragment;

  // Reads the text of the file at `path` (named in errors). A malformed document, a
  // missing `fragment` element or an element that holds anything but text raises a
  // text error that names the file.
  static ShaderFile read(std::string_view text, const std::string& path);
  // Whether a source name is read as such a file: longer than ".glslx" and ending in
  // exactly those letters.
  static bool isShaderFile(std::string_view name);
};

}  // namespace com::quentyl::graphics::shaders
