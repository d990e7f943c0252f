/*
 * Exercises the GLES wrapper on an offscreen stage as a post-processing pass. A framebuffer gets a
 * texture for colour and a renderbuffer for depth, and a buffer holds a full-screen quad for a
 * program that inverts colours. With that framebuffer bound, the stage draws an orange shape into
 * the texture. A Sprite's render callback then switches to the window framebuffer and draws the
 * texture through the program. The checked pixels show the inverted frame.
 */
#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/render/GLES.h"
#include "support/OffscreenStage.h"

using namespace platform;
namespace g = platform::gles;
using testing_support::OffscreenStage;

namespace {

// A post-processing pass as the engine builds one: the frame is captured into a
// framebuffer, and a display object's render callback draws it to the window through
// a fragment program (here one that inverts colours).
const char* kVertex = R"(
#ifdef GL_ES
precision mediump float;
#endif
attribute vec4 aVertex;
attribute vec2 aTexCoord;
varying vec2 vTexCoord;
void main() { vTexCoord = aTexCoord; gl_Position = vec4(aVertex.x, aVertex.y, 0.0, 1.0); })";
const char* kFragment = R"(
varying vec2 vTexCoord;
uniform sampler2D uImage0;
void main() { gl_FragColor = vec4(1.0 - texture2D(uImage0, vTexCoord).rgb, 1.0); })";

// Creates, loads and compiles a shader; on failure the info log is added to the message, and the
// shader is returned either way.
uint32_t compile(uint32_t type, const char* src) {
  uint32_t s = g::createShader(type);
  g::shaderSource(s, src);
  g::compileShader(s);
  EXPECT_EQ(g::getShaderParameter(s, g::COMPILE_STATUS), 1) << g::getShaderInfoLog(s);
  return s;
}

}  // namespace

TEST(GLES, ACapturedFrameDrawnThroughAProgramFromARenderCallback) {
  OffscreenStage s;
  ASSERT_TRUE(g::available());
  const int w = OffscreenStage::kWidth, h = OffscreenStage::kHeight;
  uint32_t fb = g::createFramebuffer();
  g::bindFramebuffer(g::FRAMEBUFFER, fb);
  uint32_t tex = g::createTexture();
  g::bindTexture(g::TEXTURE_2D, tex);
  // texImage2D without data only sets aside w by h RGB storage for the frame.
  g::texImage2D(g::TEXTURE_2D, 0, g::RGB, w, h, g::RGB, g::UNSIGNED_BYTE);
  // Without mipmaps, a minification filter that uses none keeps the texture usable.
  g::texParameteri(g::TEXTURE_2D, g::TEXTURE_MIN_FILTER, g::LINEAR);
  g::texParameteri(g::TEXTURE_2D, g::TEXTURE_MAG_FILTER, g::LINEAR);
  g::texParameteri(g::TEXTURE_2D, g::TEXTURE_WRAP_S, g::CLAMP_TO_EDGE);
  g::texParameteri(g::TEXTURE_2D, g::TEXTURE_WRAP_T, g::CLAMP_TO_EDGE);
  g::framebufferTexture2D(g::FRAMEBUFFER, g::COLOR_ATTACHMENT0, g::TEXTURE_2D, tex, 0);
  uint32_t rb = g::createRenderbuffer();
  g::bindRenderbuffer(g::RENDERBUFFER, rb);
  // A 16-bit depth buffer completes the framebuffer, and the callback clears its depth as well.
  g::renderbufferStorage(g::RENDERBUFFER, g::DEPTH_COMPONENT16, w, h);
  g::framebufferRenderbuffer(g::FRAMEBUFFER, g::DEPTH_ATTACHMENT, g::RENDERBUFFER, rb);
  ASSERT_EQ(g::checkFramebufferStatus(g::FRAMEBUFFER), g::FRAMEBUFFER_COMPLETE);

  uint32_t quad = g::createBuffer();
  g::bindBuffer(g::ARRAY_BUFFER, quad);
  // Each vertex is x, y, u, v: four floats, 16 bytes. Six vertices make two triangles covering
  // clip space -1..1, with texture coordinates 0..1.
  g::bufferData(g::ARRAY_BUFFER, {-1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, -1, 1, 0, 1, 1, 1, 1, -1, 1, 0, 1},
                g::STATIC_DRAW);
  g::bindBuffer(g::ARRAY_BUFFER, 0);
  uint32_t program = g::createProgram();
  uint32_t vs = compile(g::VERTEX_SHADER, kVertex), fs = compile(g::FRAGMENT_SHADER, kFragment);
  g::attachShader(program, vs);
  g::attachShader(program, fs);
  // Shaders already attached may be deleted here; the program holds them until linking.
  g::deleteShader(vs);
  g::deleteShader(fs);
  g::linkProgram(program);
  ASSERT_EQ(g::getProgramParameter(program, g::LINK_STATUS), 1) << g::getProgramInfoLog(program);
  int32_t aVertex = g::getAttribLocation(program, "aVertex"), aTex = g::getAttribLocation(program, "aTexCoord");
  int32_t uImage = g::getUniformLocation(program, "uImage0");
  // A uniform the program lacks gives location -1.
  EXPECT_EQ(g::getUniformLocation(program, "uNothing"), -1);

  auto shape = std::make_shared<Shape>();
  shape->graphics().beginFill(0xFF8000);
  shape->graphics().drawRect(0, 0, 40, 30);
  shape->graphics().endFill();
  s.stage().addChild(shape);
  auto pass = std::make_shared<Sprite>();
  // pass is added after the shape, so its callback runs in the same render after the shape has
  // been drawn into the texture.
  pass->setRenderCallback([&](const RenderView& view) {
    // Binding framebuffer 0 sends output to the window while the texture attached to fb is only
    // sampled.
    g::bindFramebuffer(g::FRAMEBUFFER, 0);
    g::viewport(0, 0, view.width, view.height);
    g::clear(g::COLOR_BUFFER_BIT | g::DEPTH_BUFFER_BIT);
    g::useProgram(program);
    g::enableVertexAttribArray(aVertex);
    g::enableVertexAttribArray(aTex);
    g::activeTexture(g::TEXTURE0);
    g::bindTexture(g::TEXTURE_2D, tex);
    g::bindBuffer(g::ARRAY_BUFFER, quad);
    // Stride 16 bytes: position at offset 0, texture coordinate at offset 8.
    g::vertexAttribPointer(aVertex, 2, g::FLOAT, false, 16, 0);
    g::vertexAttribPointer(aTex, 2, g::FLOAT, false, 16, 8);
    // The sampler reads unit 0, the unit activeTexture chose before binding tex.
    g::uniform1i(uImage, 0);
    g::drawArrays(g::TRIANGLES, 0, 6);
    g::bindBuffer(g::ARRAY_BUFFER, 0);
    g::bindTexture(g::TEXTURE_2D, 0);
    g::disableVertexAttribArray(aVertex);
    g::disableVertexAttribArray(aTex);
    g::useProgram(0);
    // Any error from the calls above would show here, since the callback ends by checking
    // getError.
    EXPECT_EQ(g::getError(), g::NO_ERROR);
  });
  s.stage().addChild(pass);

  // Capture: the frame starts with the pass's framebuffer bound.
  g::bindFramebuffer(g::FRAMEBUFFER, fb);
  g::viewport(0, 0, w, h);
  s.render();
  // 0xFF8000 inverted per channel is 0x007FFF; black inverted is white.
  EXPECT_EQ(s.rgb(10, 10), 0x007FFFu);    // the orange rectangle, inverted
  EXPECT_EQ(s.rgb(100, 100), 0xFFFFFFu);  // the black background, inverted

  // Framebuffer 0 is bound again before fb is deleted.
  g::bindFramebuffer(g::FRAMEBUFFER, 0);
  g::deleteFramebuffer(fb);
  g::deleteTexture(tex);
  g::deleteRenderbuffer(rb);
  g::deleteBuffer(quad);
  g::deleteProgram(program);
}
