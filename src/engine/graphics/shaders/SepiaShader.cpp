/*
 * Builds the sepia effect on BasicShader. The constructor installs a fragment program that uses no
 * uniforms of its own, and reflection registers a factory for it.
 */
#include "engine/graphics/shaders/SepiaShader.h"

namespace com::quentyl::graphics::shaders {

namespace {

// Each output channel is a weighted sum of the input's red, green and blue, and alpha passes
// through. White gives 1.351, 1.203 and 0.937 before the framebuffer clamps them to 1.
const char* const kFragment = R"glsl(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 vTexCoord;
uniform sampler2D uImage0;
void main() {
  vec4 c = texture2D(uImage0, vTexCoord);
  gl_FragColor = vec4(dot(c.rgb, vec3(0.393, 0.769, 0.189)), dot(c.rgb, vec3(0.349, 0.686, 0.168)),
                      dot(c.rgb, vec3(0.272, 0.534, 0.131)), c.a);
}
)glsl";

}  // namespace

SepiaShader::SepiaShader() { useProgram(kFragment); }

RT_REFLECT(SepiaShader, "com.quentyl.graphics.shaders.SepiaShader", BasicShader) {
  c.factory([] { return std::static_pointer_cast<rt::Object>(std::make_shared<SepiaShader>()); });
}

}  // namespace com::quentyl::graphics::shaders
