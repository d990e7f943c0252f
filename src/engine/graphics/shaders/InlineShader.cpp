/*
 * Builds an effect from fragment program text passed in, with no uniforms set.
 */
#include "engine/graphics/shaders/InlineShader.h"

namespace com::quentyl::graphics::shaders {

InlineShader::InlineShader(const std::string& fragment) { useProgram(fragment); }

RT_REFLECT(InlineShader, "com.quentyl.graphics.shaders.InlineShader", BasicShader) { c.noFactory(); }

}  // namespace com::quentyl::graphics::shaders
