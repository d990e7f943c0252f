// Feeds mutated ".glslx" shader files to the shader file reader: any input either reads
// into a fragment program (and maybe a vertex program) or raises a text error naming
// the file; nothing may crash, read out of bounds or throw anything else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/graphics/shaders/ShaderFile.h"
#include "runtime/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    auto file = com::quentyl::graphics::shaders::ShaderFile::read(text, "assets/data/fuzz.glslx");
    if (file.fragment.empty()) __builtin_trap();  // an empty program is refused
  } catch (const rt::Error& e) {
    if (!e.isText() || e.value().toString().find("fuzz.glslx") == std::string::npos) __builtin_trap();
  }
  return 0;
}
