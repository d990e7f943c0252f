#pragma once
// GLSL 1.10 sources of the renderer (no version line, no precision qualifiers).
// Textures hold premultiplied colour; vertex colours are unpremultiplied multipliers.

namespace platform::gl {

inline constexpr const char* kVertexShader = R"(
attribute vec2 aPos;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec4 uProj;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos * uProj.xy + uProj.zw, 0.0, 1.0);
}
)";

// Colour multipliers only.
inline constexpr const char* kFastFragment = R"(
uniform sampler2D uTex;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  gl_FragColor = texture2D(uTex, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

// A full affine colour map (colour transforms with offsets, colour-matrix filters).
inline constexpr const char* kShadeFunction = R"(
uniform sampler2D uTex;
uniform mat4 uMat;
uniform vec4 uOff;
varying vec2 vUv;
varying vec4 vColor;
vec4 shade() {
  vec4 t = texture2D(uTex, vUv);
  vec4 c = vec4(t.rgb / max(t.a, 0.00001), t.a) * vColor;
  c = clamp(uMat * c + uOff, 0.0, 1.0);
  return vec4(c.rgb * c.a, c.a);
}
)";

// Appended to kShadeFunction.
inline constexpr const char* kFullMain = R"(
void main() { gl_FragColor = shade(); }
)";

// Blends that read the target: the covered target region is copied to uDst first.
// uMode: 0 difference, 1 overlay, 2 hard light, 3 lighten, 4 darken, 5 invert.
// Appended to kShadeFunction.
inline constexpr const char* kExactMain = R"(
uniform sampler2D uDst;
uniform vec4 uDstRect;
uniform float uMode;
void main() {
  vec4 s = shade();
  vec4 d = texture2D(uDst, (gl_FragCoord.xy - uDstRect.xy) / uDstRect.zw);
  vec3 cs = s.rgb / max(s.a, 0.00001);
  vec3 cd = d.rgb / max(d.a, 0.00001);
  vec3 lo = 2.0 * cs * cd;
  vec3 hi = 1.0 - 2.0 * (1.0 - cs) * (1.0 - cd);
  vec3 b;
  if (uMode < 0.5) b = abs(cs - cd);
  else if (uMode < 1.5) b = mix(lo, hi, step(0.5, cd));
  else if (uMode < 2.5) b = mix(lo, hi, step(0.5, cs));
  else if (uMode < 3.5) b = max(cs, cd);
  else if (uMode < 4.5) b = min(cs, cd);
  else b = 1.0 - cd;
  vec3 rgb = (1.0 - d.a) * s.rgb + (1.0 - s.a) * d.rgb + s.a * d.a * b;
  gl_FragColor = vec4(rgb, s.a + d.a - s.a * d.a);
}
)";

}  // namespace platform::gl
