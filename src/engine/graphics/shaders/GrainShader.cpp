/*
 * Builds the film grain effect: a fragment program computing gradient noise from a sine hash
 * seeded with the pass's time, and a constructor and setters that write its uniforms. The time
 * both seeds the hash and turns the sampling angle, so the grain changes every frame unless the
 * pass's time scale is 0.
 */
#include "engine/graphics/shaders/GrainShader.h"

namespace com::quentyl::graphics::shaders {

namespace {

// The noise is sampled on a grid of uResolution / grainsize cells, so grain size 1.6 on an
// 800-wide stage gives 500 cells across. Shading uses lum = (1 - smoothstep(0, 0.2, L)) + L and
// scales the noise by 1 - lum^4: L = 0 and L = 1 give lum 1 and no grain, while L = 0.2 keeps
// about 0.998 of it.
const char* const kFragment = R"glsl(
varying vec2 vTexCoord;
uniform sampler2D uImage0;
uniform float uTime;
uniform vec2 uResolution;
uniform float grainamount;
uniform float colored;
uniform float coloramount;
uniform float grainsize;
uniform float lumamount;

const float unit = 1.0 / 256.0;

// A pseudo-random vector in -1..1 for a point.
vec4 rnm(vec2 p) {
  float n = sin(dot(p + vec2(uTime, uTime), vec2(12.9898, 78.233))) * 43758.5453;
  return vec4(fract(n), fract(n * 1.2154), fract(n * 1.3453), fract(n * 1.3647)) * 2.0 - 1.0;
}

float fade(float t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

float corner(vec3 pi, vec3 pf, vec3 o) {
  float perm = rnm(pi.xy + o.xy * unit).a;
  vec3 grad = rnm(vec2(perm, pi.z + o.z * unit)).rgb * 4.0 - 1.0;
  return dot(grad, pf - o);
}

float noise(vec3 p) {
  vec3 pi = unit * floor(p) + 0.5 / 256.0;
  vec3 pf = fract(p);
  vec4 nx = mix(vec4(corner(pi, pf, vec3(0.0, 0.0, 0.0)), corner(pi, pf, vec3(0.0, 0.0, 1.0)),
                     corner(pi, pf, vec3(0.0, 1.0, 0.0)), corner(pi, pf, vec3(0.0, 1.0, 1.0))),
                vec4(corner(pi, pf, vec3(1.0, 0.0, 0.0)), corner(pi, pf, vec3(1.0, 0.0, 1.0)),
                     corner(pi, pf, vec3(1.0, 1.0, 0.0)), corner(pi, pf, vec3(1.0, 1.0, 1.0))),
                fade(pf.x));
  vec2 nxy = mix(nx.xy, nx.zw, fade(pf.y));
  return mix(nxy.x, nxy.y, fade(pf.z));
}

vec2 rot(vec2 tc, float angle) {
  float aspect = uResolution.x / uResolution.y;
  float x = (tc.x * 2.0 - 1.0) * aspect * cos(angle) - (tc.y * 2.0 - 1.0) * sin(angle);
  float y = (tc.y * 2.0 - 1.0) * cos(angle) + (tc.x * 2.0 - 1.0) * aspect * sin(angle);
  return vec2((x / aspect) * 0.5 + 0.5, y * 0.5 + 0.5);
}

void main() {
  vec2 scale = uResolution / grainsize;
  vec3 n = vec3(noise(vec3(rot(vTexCoord, uTime + 1.425) * scale, 0.0)));
  if (colored == 1.0) {
    n.g = mix(n.r, noise(vec3(rot(vTexCoord, uTime + 3.892) * scale, 1.0)), coloramount);
    n.b = mix(n.r, noise(vec3(rot(vTexCoord, uTime + 5.835) * scale, 2.0)), coloramount);
  }
  vec3 col = texture2D(uImage0, vTexCoord).rgb;
  float luminance = lumamount * dot(col, vec3(0.299, 0.587, 0.114));
  float lum = (1.0 - smoothstep(0.0, 0.2, luminance)) + luminance;
  n = n * (1.0 - pow(lum, 4.0));
  gl_FragColor = vec4(col + n * grainamount, 1.0);
}
)glsl";

}  // namespace

GrainShader::GrainShader(double grainAmount, bool colored, double colorAmount, double grainSize, double luminance) {
  useProgram(kFragment);
  setGrainAmount(grainAmount);
  setColorAmount(colorAmount);
  setGrainSize(grainSize);
  setLuminance(luminance);
  // The program tests colored == 1.0 exactly, so only enableColor's 1 turns colour on.
  if (colored)
    enableColor();
  else
    disableColor();
}

void GrainShader::enableColor() { setProperty("colored", 1.0); }
void GrainShader::disableColor() { setProperty("colored", 0.0); }
void GrainShader::setGrainAmount(double v) { setProperty("grainamount", v); }
// Used only in colour mode: 0 copies the red noise into green and blue, 1 uses independent noise
// for each.
void GrainShader::setColorAmount(double v) { setProperty("coloramount", v); }
void GrainShader::setGrainSize(double v) { setProperty("grainsize", v); }
// lumamount scales the luminance L before shading; at 0, L is 0 for every pixel, lum is 1, and the
// grain vanishes everywhere, not just on dark areas.
void GrainShader::setLuminance(double v) { setProperty("lumamount", v); }

RT_REFLECT(GrainShader, "com.quentyl.graphics.shaders.GrainShader", BasicShader) {
  c.factory([] { return std::static_pointer_cast<rt::Object>(std::make_shared<GrainShader>()); })
      .method("enableColor", &GrainShader::enableColor)
      .method("disableColor", &GrainShader::disableColor)
      .method("setGrainAmount", &GrainShader::setGrainAmount)
      .method("setColorAmount", &GrainShader::setColorAmount)
      .method("setGrainSize", &GrainShader::setGrainSize)
      .method("setLuminance", &GrainShader::setLuminance);
}

}  // namespace com::quentyl::graphics::shaders
