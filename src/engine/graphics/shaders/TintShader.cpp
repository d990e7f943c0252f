/*
 * Builds the tint effect on BasicShader. The constructor installs the fragment program, splits the
 * colour into three uniform properties and records the mix amount. Reflection's factory makes
 * black at amount 1, which paints the picture black.
 */
#include "engine/graphics/shaders/TintShader.h"

namespace com::quentyl::graphics::shaders {

namespace {

const char* const kFragment = R"glsl(
varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform float amount;
uniform float red;
uniform float green;
uniform float blue;
void main() {
  vec3 c = texture2D(uImage0, vTexCoord).rgb;
  gl_FragColor = vec4(c * (1.0 - amount) + vec3(red, green, blue) * amount, 1.0);
}
)glsl";

}  // namespace

TintShader::TintShader(int32_t color, double amount) {
  useProgram(kFragment);
  setColor(color);
  setAmount(amount);
}

void TintShader::setAmount(double amount) { setProperty("amount", amount); }

// Only the low 24 bits count, because each shift is masked with 255. For example, 0xFF8000 gives
// red 1, green 128 / 255 ≈ 0.502 and blue 0.
void TintShader::setColor(int32_t color) {
  setProperty("red", ((color >> 16) & 255) / 255.0);
  setProperty("green", ((color >> 8) & 255) / 255.0);
  setProperty("blue", (color & 255) / 255.0);
}

RT_REFLECT(TintShader, "com.quentyl.graphics.shaders.TintShader", BasicShader) {
  c.factory([] { return std::static_pointer_cast<rt::Object>(std::make_shared<TintShader>(0, 1.0)); })
      .method("setAmount", &TintShader::setAmount)
      .method("setColor", &TintShader::setColor);
}

}  // namespace com::quentyl::graphics::shaders
