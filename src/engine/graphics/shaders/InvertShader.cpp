/*
 * Builds the colour inversion effect from a fixed fragment program with no uniforms.
 */
#include "engine/graphics/shaders/InvertShader.h"

namespace com::quentyl::graphics::shaders {

namespace {

// The input alpha is kept, not forced to 1; only the colour channels are inverted, so 0.2 becomes
// 0.8.
const char* const kFragment = R"glsl(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 vTexCoord;
uniform sampler2D uImage0;
void main() {
  vec4 c = texture2D(uImage0, vTexCoord);
  gl_FragColor = vec4(1.0 - c.rgb, c.a);
}
)glsl";

}  // namespace

InvertShader::InvertShader() { useProgram(kFragment); }

RT_REFLECT(InvertShader, "com.quentyl.graphics.shaders.InvertShader", BasicShader) {
  c.factory([] { return std::static_pointer_cast<rt::Object>(std::make_shared<InvertShader>()); });
}

}  // namespace com::quentyl::graphics::shaders
