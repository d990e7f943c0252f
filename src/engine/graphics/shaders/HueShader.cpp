/*
 * Builds the hue rotation effect from a fragment program with one angle uniform in radians, which
 * the constructor and setter convert from degrees on request.
 */
#include "engine/graphics/shaders/HueShader.h"

#include "runtime/Arguments.h"

namespace com::quentyl::graphics::shaders {

namespace {

constexpr double kPi = 3.14159265358979323846;

const char* const kFragment = R"glsl(
varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform float hue;
void main() {
  vec3 c = texture2D(uImage0, vTexCoord).rgb;
  float Y = dot(c, vec3(0.299, 0.587, 0.114));
  float I = dot(c, vec3(0.595716, -0.274453, -0.321263));
  float Q = dot(c, vec3(0.211456, -0.522591, 0.311135));
  float chroma = sqrt(I * I + Q * Q);
  // A grey has no angle (atan(0, 0) is undefined).
  float angle = (chroma > 0.0 ? atan(Q, I) : 0.0) + hue;
  I = chroma * cos(angle);
  Q = chroma * sin(angle);
  gl_FragColor = vec4(Y + 0.9563 * I + 0.6210 * Q, Y - 0.2721 * I - 0.6474 * Q, Y - 1.1070 * I + 1.7046 * Q, 1.0);
}
)glsl";

}  // namespace

HueShader::HueShader(double hue, bool inDegrees) {
  useProgram(kFragment);
  // Passes false because the angle is already in radians, avoiding a second conversion.
  setHue(inDegrees ? hue * kPi / 180 : hue, false);
}

void HueShader::setHue(double hue, bool inDegrees) { setProperty("hue", inDegrees ? hue * kPi / 180 : hue); }

RT_REFLECT(HueShader, "com.quentyl.graphics.shaders.HueShader", BasicShader) {
  c.factory([] {
     return std::static_pointer_cast<rt::Object>(std::make_shared<HueShader>(0, true));
   }).rawMethod("setHue", [](HueShader& s, rt::Args a) {
    // Without a second argument the angle is read as degrees, so setHue(90) gives about 1.5708
    // radians.
    s.setHue(rt::numberArg(a, 0), rt::flagArg(a, 1, true));
    return rt::Value();
  });
}

}  // namespace com::quentyl::graphics::shaders
