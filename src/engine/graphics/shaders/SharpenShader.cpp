/*
 * Builds the sharpen effect on BasicShader. The constructor installs the fragment program and
 * records the strength under the uniform name "amount"; setAmount changes it, and reflection's
 * factory uses 2.
 */
#include "engine/graphics/shaders/SharpenShader.h"

namespace com::quentyl::graphics::shaders {

namespace {

// The step s is one pixel of width and is used vertically too. With amount 2, a pixel of 0.5 with
// four neighbours of 0.4 gives 0.5 + 2 * 0.4 = 1.3, which the framebuffer clamps. A flat area is
// unchanged.
const char* const kFragment = R"glsl(
varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform vec2 uResolution;
uniform float amount;
void main() {
  float s = 1.0 / uResolution.x;
  vec4 c = texture2D(uImage0, vTexCoord);
  vec4 r = texture2D(uImage0, vTexCoord + vec2(s, 0.0));
  vec4 l = texture2D(uImage0, vTexCoord - vec2(s, 0.0));
  vec4 u = texture2D(uImage0, vTexCoord + vec2(0.0, s));
  vec4 d = texture2D(uImage0, vTexCoord - vec2(0.0, s));
  vec4 sum = c + amount * ((c - r) + (c - l) + (c - u) + (c - d));
  gl_FragColor = vec4(sum.rgb, 1.0);
}
)glsl";

}  // namespace

SharpenShader::SharpenShader(double amount) {
  useProgram(kFragment);
  setAmount(amount);
}

void SharpenShader::setAmount(double amount) { setProperty("amount", amount); }

RT_REFLECT(SharpenShader, "com.quentyl.graphics.shaders.SharpenShader", BasicShader) {
  c.factory([] {
     return std::static_pointer_cast<rt::Object>(std::make_shared<SharpenShader>(2.0));
   }).method("setAmount", &SharpenShader::setAmount);
}

}  // namespace com::quentyl::graphics::shaders
