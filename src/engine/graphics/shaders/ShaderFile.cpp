/*
 * Reads ".glslx" shader files. isShaderFile decides by suffix. read parses the XML, takes the text
 * of the first fragment element and, when present, the first vertex element. Text errors are
 * rethrown with the file's path added when the message lacks it.
 */
#include "engine/graphics/shaders/ShaderFile.h"

#include "platform/xml/XmlDocument.h"
#include "runtime/Error.h"

namespace com::quentyl::graphics::shaders {

namespace {
constexpr std::string_view kSuffix = ".glslx";

// Checked before calling child for "vertex", so that a missing vertex element leaves the optional
// empty instead of raising as a missing fragment does.
bool hasChild(const platform::XmlElement& e, std::string_view name) {
  for (auto& c : e.children())
    if (c.name() == name) return true;
  return false;
}
}  // namespace

bool ShaderFile::isShaderFile(std::string_view name) {
  // The name must be strictly longer than the suffix: ".glslx" alone is not a shader file, while
  // "a.glslx" is.
  return name.size() > kSuffix.size() && name.substr(name.size() - kSuffix.size()) == kSuffix;
}

ShaderFile ShaderFile::read(std::string_view text, const std::string& path) {
  try {
    platform::XmlElement root = platform::XmlDocument::parse(text, path).root();
    ShaderFile file;
    file.fragment = root.child("fragment").text();
    if (hasChild(root, "vertex")) file.vertex = root.child("vertex").text();
    return file;
  } catch (const rt::Error& e) {
    // Errors that are not text pass through unchanged.
    if (!e.isText()) throw;
    std::string message = e.value().toString();
    // The parser's messages already name the file.
    if (message.find(path) == std::string::npos) message = "Shader file " + path + ": " + message;
    rt::throwText(message);
  }
}

}  // namespace com::quentyl::graphics::shaders
