/*
 * Builds the greyscale effect from a fixed fragment program with no uniforms.
 */
#include "engine/graphics/shaders/GrayscaleShader.h"

namespace com::quentyl::graphics::shaders {

namespace {

// The precision line is needed under GL ES, where fragment programs have no default float
// precision; alpha is forced to 1.
const char* const kFragment = R"glsl(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 vTexCoord;
uniform sampler2D uImage0;
void main() {
  float g = dot(texture2D(uImage0, vTexCoord).rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = vec4(g, g, g, 1.0);
}
)glsl";

}  // namespace

GrayscaleShader::GrayscaleShader() { useProgram(kFragment); }

RT_REFLECT(GrayscaleShader, "com.quentyl.graphics.shaders.GrayscaleShader", BasicShader) {
  c.factory([] { return std::static_pointer_cast<rt::Object>(std::make_shared<GrayscaleShader>()); });
}

}  // namespace com::quentyl::graphics::shaders
