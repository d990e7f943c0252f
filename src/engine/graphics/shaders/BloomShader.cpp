/*
 * Builds the glow effect: a fragment program that adds a squared, weighted neighbourhood sum to
 * each pixel, and a constructor that loads it and sets its nine uniforms.
 */
#include "engine/graphics/shaders/BloomShader.h"

namespace com::quentyl::graphics::shaders {

namespace {

// Both loops run from -n to n - 1, so sampleX = 4 and sampleY = 3 give 8 by 6 = 48 taps, and int()
// truncates fractional counts. On white with currPixelWeight 0.25 the sum is 12, squared 144, and
// since red 1 is above mediumThreshold, highMultiplier 0.0075 adds 1.08 to the pixel.
const char* const kFragment = R"glsl(
varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform float currPixelWeight;
uniform float neighborPixelWeight;
uniform float sampleX;
uniform float sampleY;
uniform float lowThreshold;
uniform float mediumThreshold;
uniform float lowMultiplier;
uniform float mediumMultiplier;
uniform float highMultiplier;
void main() {
  vec4 sum = vec4(0.0);
  int rows = int(sampleX);
  int columns = int(sampleY);
  for (int i = -rows; i < rows; i++)
    for (int j = -columns; j < columns; j++)
      sum += texture2D(uImage0, vTexCoord + vec2(float(j), float(i)) * neighborPixelWeight) * currPixelWeight;
  vec4 o = texture2D(uImage0, vTexCoord);
  if (o.r < lowThreshold)
    gl_FragColor = sum * sum * lowMultiplier + o;
  else if (o.r < mediumThreshold)
    gl_FragColor = sum * sum * mediumMultiplier + o;
  else
    gl_FragColor = sum * sum * highMultiplier + o;
}
)glsl";

}  // namespace

BloomShader::BloomShader(double currPixelWeight, double neighborPixelWeight, double sampleX, double sampleY,
                         double lowThreshold, double mediumThreshold, double lowMultiplier, double mediumMultiplier,
                         double highMultiplier) {
  // setProperty only keeps names the built program declares, so the program must exist before the
  // nine values are set.
  useProgram(kFragment);
  setProperty("currPixelWeight", currPixelWeight);
  setProperty("neighborPixelWeight", neighborPixelWeight);
  setProperty("sampleX", sampleX);
  setProperty("sampleY", sampleY);
  setProperty("lowThreshold", lowThreshold);
  setProperty("mediumThreshold", mediumThreshold);
  setProperty("lowMultiplier", lowMultiplier);
  setProperty("mediumMultiplier", mediumMultiplier);
  setProperty("highMultiplier", highMultiplier);
}

RT_REFLECT(BloomShader, "com.quentyl.graphics.shaders.BloomShader", BasicShader) {
  // Scripts get the constructor's default values.
  c.factory([] { return std::static_pointer_cast<rt::Object>(std::make_shared<BloomShader>()); });
}

}  // namespace com::quentyl::graphics::shaders
