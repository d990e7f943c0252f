/*
 * Builds a directional blur: a fixed nine-tap weighted fragment program, and setters that write
 * its radius and direction uniforms.
 */
#include "engine/graphics/shaders/BlurShader.h"

namespace com::quentyl::graphics::shaders {

namespace {

// The five weights, with the four off-centre ones counted twice, sum to 1, so flat areas keep
// their brightness. Tap spacing is radius / stage width on both axes, so radius 2 on an 800-wide
// stage puts taps 0.0025 apart and the outermost 0.01 away, eight pixels horizontally. Alpha is
// forced to 1.
const char* const kFragment = R"glsl(
varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform vec2 uResolution;
uniform float radius;
uniform float dirx;
uniform float diry;
void main() {
  float step = radius / uResolution.x;
  vec2 d = vec2(dirx, diry) * step;
  vec4 sum = texture2D(uImage0, vTexCoord) * 0.2270270270;
  sum += (texture2D(uImage0, vTexCoord - 1.0 * d) + texture2D(uImage0, vTexCoord + 1.0 * d)) * 0.1945945946;
  sum += (texture2D(uImage0, vTexCoord - 2.0 * d) + texture2D(uImage0, vTexCoord + 2.0 * d)) * 0.1216216216;
  sum += (texture2D(uImage0, vTexCoord - 3.0 * d) + texture2D(uImage0, vTexCoord + 3.0 * d)) * 0.0540540541;
  sum += (texture2D(uImage0, vTexCoord - 4.0 * d) + texture2D(uImage0, vTexCoord + 4.0 * d)) * 0.0162162162;
  gl_FragColor = vec4(sum.rgb, 1.0);
}
)glsl";

}  // namespace

BlurShader::BlurShader(double radius, double directionX, double directionY) {
  useProgram(kFragment);
  setRadius(radius);
  setDirectionX(directionX);
  setDirectionY(directionY);
}

void BlurShader::setRadius(double v) { setProperty("radius", v); }
void BlurShader::setDirectionX(double v) { setProperty("dirx", v); }
void BlurShader::setDirectionY(double v) { setProperty("diry", v); }

RT_REFLECT(BlurShader, "com.quentyl.graphics.shaders.BlurShader", BasicShader) {
  // Same values as the constructor defaults.
  c.factory([] { return std::static_pointer_cast<rt::Object>(std::make_shared<BlurShader>(2.0, 1.0, 1.0)); })
      .method("setRadius", &BlurShader::setRadius)
      .method("setDirectionX", &BlurShader::setDirectionX)
      .method("setDirectionY", &BlurShader::setDirectionY);
}

}  // namespace com::quentyl::graphics::shaders
