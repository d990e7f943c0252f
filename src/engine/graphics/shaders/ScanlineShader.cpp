/*
 * Builds the scanline effect on BasicShader. The constructor installs a fragment program that
 * blacks out alternate bands of rows, then records the band height under the uniform name "scale"
 * through setProperty; setScale changes it later, and reflection's factory starts at 1.
 */
#include "engine/graphics/shaders/ScanlineShader.h"

namespace com::quentyl::graphics::shaders {

namespace {

// The variable k counts bands of scale pixels from the bottom. With uResolution.y 480 and scale 2,
// vTexCoord.y 0.5 gives k = floor(240 / 2) = 120, which is even, so that row is black.
const char* const kFragment = R"glsl(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform vec2 uResolution;
uniform float scale;
void main() {
  float k = floor(vTexCoord.y * uResolution.y / scale);
  if (mod(k, 2.0) == 0.0)
    gl_FragColor = vec4(0.0, 0.0, 0.0, 1.0);
  else
    gl_FragColor = texture2D(uImage0, vTexCoord);
}
)glsl";

}  // namespace

ScanlineShader::ScanlineShader(double scale) {
  useProgram(kFragment);
  setScale(scale);
}

void ScanlineShader::setScale(double scale) { setProperty("scale", scale); }

RT_REFLECT(ScanlineShader, "com.quentyl.graphics.shaders.ScanlineShader", BasicShader) {
  c.factory([] {
     return std::static_pointer_cast<rt::Object>(std::make_shared<ScanlineShader>(1.0));
   }).method("setScale", &ScanlineShader::setScale);
}

}  // namespace com::quentyl::graphics::shaders
