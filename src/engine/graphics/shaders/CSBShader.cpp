/*
 * Builds the contrast, saturation and brightness effect from one fragment program, with a setter
 * per uniform and a factory that varies just one of them.
 */
#include "engine/graphics/shaders/CSBShader.h"

#include "runtime/Arguments.h"

namespace com::quentyl::graphics::shaders {

namespace {

// Contrast pivots on 0.5: contrast 0 gives flat grey 0.5 everywhere, and contrast 2 maps 0.75 to
// 1.0 and 0.25 to 0.
const char* const kFragment = R"glsl(
varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform float contrast;
uniform float brightness;
uniform float saturation;
void main() {
  vec3 b = texture2D(uImage0, vTexCoord).rgb * brightness;
  float i = dot(b, vec3(0.2125, 0.7154, 0.0721));
  vec3 s = vec3(i) * (1.0 - saturation) + b * saturation;
  gl_FragColor = vec4(0.5 * (1.0 - contrast) + s * contrast, 1.0);
}
)glsl";

}  // namespace

CSBShader::CSBShader(double contrast, double brightness, double saturation) {
  useProgram(kFragment);
  setContrast(contrast);
  setBrightness(brightness);
  setSaturation(saturation);
}

std::shared_ptr<CSBShader> CSBShader::create(const std::string& name, double value) {
  // Any name but these two falls through to brightness, so create("saturation", 0) gives a grey
  // picture while a misspelt name changes brightness.
  if (name == "contrast") return std::make_shared<CSBShader>(value, 1.0, 1.0);
  if (name == "saturation") return std::make_shared<CSBShader>(1.0, 1.0, value);
  return std::make_shared<CSBShader>(1.0, value, 1.0);
}

void CSBShader::setContrast(double v) { setProperty("contrast", v); }
void CSBShader::setBrightness(double v) { setProperty("brightness", v); }
void CSBShader::setSaturation(double v) { setProperty("saturation", v); }

RT_REFLECT(CSBShader, "com.quentyl.graphics.shaders.CSBShader", BasicShader) {
  c.factory([] { return std::static_pointer_cast<rt::Object>(std::make_shared<CSBShader>(1.0, 1.0, 1.0)); })
      .method("setContrast", &CSBShader::setContrast)
      .method("setBrightness", &CSBShader::setBrightness)
      .method("setSaturation", &CSBShader::setSaturation)
      .rawStaticMethod("create", [](rt::Args a) {
        const rt::Value& name = rt::argAt(a, 0);
        // A null name becomes contrast; the value falls back to 1.0.
        return rt::Value(CSBShader::create(name.isNull() ? "contrast" : name.toString(), rt::numberArg(a, 1, 1.0)));
      });
}

}  // namespace com::quentyl::graphics::shaders
