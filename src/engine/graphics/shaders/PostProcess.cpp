/*
 * Runs one full-screen post-processing pass as a display-list sprite. The pass owns a framebuffer
 * whose colour texture receives whatever is drawn while capture() has it bound. Its render
 * callback draws that texture through a shader onto a full-screen quad, targeting renderTo: either
 * the default framebuffer or another pass's framebuffer, which is how effects chain. Script-set
 * float uniforms live in a name-to-record map, are tweened through the shared tweener, and are
 * uploaded on each draw; a program that fails to link is swapped for a pass-through.
 */
#include "engine/graphics/shaders/PostProcess.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameConfig.h"
#include "engine/graphics/shaders/ShaderFile.h"
#include "engine/graphics/shaders/UniformRecord.h"
#include "platform/assets/Assets.h"
#include "platform/render/GLES.h"
#include "platform/system/Capabilities.h"
#include "platform/tween/EasingValue.h"
#include "platform/tween/Tweener.h"
#include "runtime/Arguments.h"
#include "runtime/Trace.h"

namespace com::quentyl::graphics::shaders {

namespace gles = platform::gles;

// Positions arrive already in clip space, so only x and y are copied; the texture coordinate is
// passed through.
const std::string PostProcess::vertexShader =
    "#ifdef GL_ES\n"
    "precision mediump float;\n"
    "#endif\n"
    "attribute vec4 aVertex;\n"
    "attribute vec2 aTexCoord;\n"
    "varying vec2 vTexCoord;\n"
    "void main() {\n"
    "  vTexCoord = aTexCoord;\n"
    "  gl_Position = vec4(aVertex.x, aVertex.y, 0.0, 1.0);\n"
    "}\n";

namespace {

// Two triangles covering -1..1, six vertices of x, y, u, v: 16 bytes per vertex with u, v at byte
// 8, the layout render's attribute pointers expect.
constexpr float kQuad[24] = {-1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, -1, 1, 0, 1, 1, 1, 1, -1, 1, 0, 1};

// Shows the captured picture unchanged: what a pass whose program failed draws.
const char* const kPassThrough =
    "#ifdef GL_ES\n"
    "precision mediump float;\n"
    "#endif\n"
    "varying vec2 vTexCoord;\n"
    "uniform sampler2D uImage0;\n"
    "void main() { gl_FragColor = vec4(texture2D(uImage0, vTexCoord).rgb, 1.0); }\n";

std::pair<int32_t, int32_t> stageSize() {
  if (Engine::stage) return {Engine::stage->stageWidth(), Engine::stage->stageHeight()};
  return PostProcess::drawingSize();
}

}  // namespace

rt::ListPtr PostProcess::get_vertices() {
  auto list = std::make_shared<rt::List>();
  for (float f : kQuad) list->push(rt::Value(static_cast<double>(f)));
  return list;
}

// Full screen uses the screen's resolution; otherwise the configured stage size times the game
// scale is truncated, so 400 by 300 at scale 2 gives 800 by 600.
std::pair<int32_t, int32_t> PostProcess::drawingSize() {
  if (Engine::engine && Engine::engine->isInFullScreen())
    return {rt::truncToInt(platform::Capabilities::screenResolutionX()),
            rt::truncToInt(platform::Capabilities::screenResolutionY())};
  return {rt::truncToInt(GameConfig::stageWidth() * GameConfig::gameScale()),
          rt::truncToInt(GameConfig::stageHeight() * GameConfig::gameScale())};
}

PostProcess::PostProcess(const std::string& shaderSource, bool isSourceText) : uniforms(rt::makeStringMap()) {
  // Registered before the GL check, so a pass without a context still has a callback, which then
  // returns at once.
  setRenderCallback([this](const platform::RenderView& view) { render(view); });
  if (!gles::available()) {
    RT_TRACE("PostProcess: no GL context, the pass draws nothing");
    return;
  }
  // The framebuffer must exist before rebuild, which returns early without one and otherwise
  // attaches the texture and depth buffer to it.
  framebuffer = gles::createFramebuffer();
  rebuild();
  buffer = gles::createBuffer();
  gles::bindBuffer(gles::ARRAY_BUFFER, buffer);
  gles::bufferData(gles::ARRAY_BUFFER, std::vector<float>(std::begin(kQuad), std::end(kQuad)), gles::STATIC_DRAW);
  gles::bindBuffer(gles::ARRAY_BUFFER, 0);
  buildProgram(shaderSource, isSourceText);
}

PostProcess::~PostProcess() {
  if (!gles::available()) return;
  if (texture) gles::deleteTexture(texture);
  if (renderbuffer) gles::deleteRenderbuffer(renderbuffer);
  if (framebuffer) gles::deleteFramebuffer(framebuffer);
  if (buffer) gles::deleteBuffer(buffer);
}

void PostProcess::buildProgram(const std::string& source, bool isSourceText) {
  // Inline text keeps the origin "(inline)" and the default vertex program; a shader file may
  // replace the vertex program, and any other path is read as fragment text.
  std::string vertex = vertexShader, fragment, origin = "(inline)";
  if (isSourceText) {
    fragment = source;
  } else if (ShaderFile::isShaderFile(source)) {
    origin = source;
    ShaderFile file = ShaderFile::read(platform::Assets::getText(source), source);
    if (file.vertex) vertex = *file.vertex;
    fragment = file.fragment;
  } else {
    origin = source;
    fragment = platform::Assets::getText(source);
  }
  fullScreenShader = std::make_shared<Shader>(std::vector<Shader::Source>{{vertex, false}, {fragment, true}}, origin);
  drawing_ = fullScreenShader;
  // fullScreenShader keeps the failed program, so setUniform records nothing and render uploads no
  // custom uniforms, while drawing_ holds the pass-through.
  if (!fullScreenShader->linked()) {
    RT_TRACE("Shader " + origin + " is left out: the pass shows the picture unchanged");
    drawing_ = std::make_shared<Shader>(std::vector<Shader::Source>{{vertexShader, false}, {kPassThrough, true}},
                                        "pass-through");
  }
  // Looked up on the program actually drawn, not on fullScreenShader, so the pass-through gets its
  // own locations.
  imageUniform = drawing_->uniform("uImage0");
  timeUniform = drawing_->uniform("uTime");
  resolutionUniform = drawing_->uniform("uResolution");
  resolutionUsUniform = drawing_->uniform("uResolutionUs");
  vertexSlot = drawing_->attribute("aVertex");
  texCoordSlot = drawing_->attribute("aTexCoord");
}

void PostProcess::setUniform(const std::string& name, double value) {
  // A name already recorded is only given its new value; GL receives it on the next render.
  if (auto record = uniforms->get(name).as<UniformRecord>()) {
    record->value = value;
    return;
  }
  // First use asks the linked program for the name; an unknown name or a failed program stores
  // nothing, so later reads give -1.
  int32_t id = fullScreenShader && fullScreenShader->linked() ? fullScreenShader->uniform(name) : -1;
  if (id != -1) uniforms->set(name, rt::Value(std::make_shared<UniformRecord>(id, value)));
}

double PostProcess::getUniform(const std::string& name) {
  auto record = uniforms->get(name).as<UniformRecord>();
  return record ? record->value : -1.0;
}

void PostProcess::tweenUniform(const std::string& name, double target, double duration, const rt::Value& easing) {
  // Only recorded names can be tweened: a name never set through setUniform does nothing.
  auto record = uniforms->get(name).as<UniformRecord>();
  if (!record) return;
  // The tween animates the record's value field, which render uploads every frame, so the uniform
  // moves without further calls.
  auto tween = platform::Tweener::shared().tween(*record, duration);
  tween.to("value", target);
  if (auto ease = platform::easingOf(easing)) tween.ease(*ease);
  tween.start();
}

void PostProcess::set_to(const std::shared_ptr<PostProcess>& pass) {
  // A null pass means the default framebuffer; another pass's framebuffer makes this pass's output
  // that pass's input texture.
  renderTo = pass ? pass->framebuffer : defaultFramebuffer;
}

void PostProcess::enable(const std::shared_ptr<PostProcess>& to) {
  if (Engine::engine && Engine::engine->root) {
    auto self = std::static_pointer_cast<PostProcess>(shared_from_this());
    // Inserting at numChildren places the pass after every existing child of the root, so it draws
    // after them.
    Engine::engine->root->addChildAt(self, std::max(0, Engine::engine->root->numChildren()));
  }
  set_to(to);
}

void PostProcess::rebuild() {
  if (!framebuffer) return;
  gles::bindFramebuffer(gles::FRAMEBUFFER, framebuffer);
  // Old attachments are freed before new ones are made at the current drawing size, so calling
  // this after a fullscreen or scale change resizes the pass without leaking.
  if (texture) {
    gles::deleteTexture(texture);
    texture = 0;
  }
  if (renderbuffer) {
    gles::deleteRenderbuffer(renderbuffer);
    renderbuffer = 0;
  }
  auto [w, h] = drawingSize();
  createTexture(w, h);
  createRenderbuffer(w, h);
  checkFramebuffer();
  gles::bindFramebuffer(gles::FRAMEBUFFER, 0);
}

// Only logs: an incomplete framebuffer is left in place and the pass keeps drawing.
void PostProcess::checkFramebuffer() {
  uint32_t status = gles::checkFramebufferStatus(gles::FRAMEBUFFER);
  if (status == gles::FRAMEBUFFER_COMPLETE) return;
  if (status == gles::FRAMEBUFFER_INCOMPLETE_ATTACHMENT)
    RT_TRACE("FRAMEBUFFER_INCOMPLETE_ATTACHMENT");
  else if (status == gles::FRAMEBUFFER_UNSUPPORTED)
    RT_TRACE("GL_FRAMEBUFFER_UNSUPPORTED");
  else
    RT_TRACE("Check frame buffer: " + std::to_string(status));
}

void PostProcess::createTexture(int32_t width, int32_t height) {
  texture = gles::createTexture();
  gles::bindTexture(gles::TEXTURE_2D, texture);
  // RGB with no alpha channel, so alpha written into the capture is lost.
  gles::texImage2D(gles::TEXTURE_2D, 0, gles::RGB, width, height, gles::RGB, gles::UNSIGNED_BYTE);
  // Clamping keeps blur and bloom taps past the border on the edge pixels instead of wrapping to
  // the other side.
  gles::texParameteri(gles::TEXTURE_2D, gles::TEXTURE_WRAP_S, static_cast<int32_t>(gles::CLAMP_TO_EDGE));
  gles::texParameteri(gles::TEXTURE_2D, gles::TEXTURE_WRAP_T, static_cast<int32_t>(gles::CLAMP_TO_EDGE));
  gles::texParameteri(gles::TEXTURE_2D, gles::TEXTURE_MIN_FILTER, static_cast<int32_t>(gles::LINEAR));
  gles::texParameteri(gles::TEXTURE_2D, gles::TEXTURE_MAG_FILTER, static_cast<int32_t>(gles::LINEAR));
  gles::framebufferTexture2D(gles::FRAMEBUFFER, gles::COLOR_ATTACHMENT0, gles::TEXTURE_2D, texture, 0);
  gles::bindTexture(gles::TEXTURE_2D, 0);
}

void PostProcess::createRenderbuffer(int32_t width, int32_t height) {
  renderbuffer = gles::createRenderbuffer();
  gles::bindRenderbuffer(gles::RENDERBUFFER, renderbuffer);
  gles::renderbufferStorage(gles::RENDERBUFFER, gles::DEPTH_COMPONENT16, width, height);
  gles::framebufferRenderbuffer(gles::FRAMEBUFFER, gles::DEPTH_ATTACHMENT, gles::RENDERBUFFER, renderbuffer);
  gles::bindRenderbuffer(gles::RENDERBUFFER, 0);
}

void PostProcess::capture() {
  if (!framebuffer || !gles::available()) return;
  // Binding here sends all drawing that follows into this pass's texture, until something binds
  // another framebuffer.
  gles::bindFramebuffer(gles::FRAMEBUFFER, framebuffer);
  auto [w, h] = stageSize();
  gles::viewport(0, 0, w, h);
  // Colour only: nothing is drawn with depth testing, and clearing a full-screen depth
  // buffer costs a software renderer a good part of a pass.
  gles::clear(gles::COLOR_BUFFER_BIT);
}

void PostProcess::render(const platform::RenderView& view) {
  // Drawing the display list into a bitmap (a screen capture) leaves the passes out.
  if (view.intoBitmap || !drawing_ || !gles::available()) return;
  // Time advances by elapsed time times timeScale, so a scale of 0 freezes time-driven programs
  // and 2 runs them twice as fast.
  time += timeScale * Engine::elapsedTime;
  gles::bindFramebuffer(gles::FRAMEBUFFER, renderTo);
  auto [dw, dh] = drawingSize();
  gles::viewport(0, 0, dw, dh);
  gles::clear(gles::COLOR_BUFFER_BIT);
  drawing_->bind();
  if (vertexSlot >= 0) gles::enableVertexAttribArray(vertexSlot);
  if (texCoordSlot >= 0) gles::enableVertexAttribArray(texCoordSlot);
  // Unit 0 matches the 0 given to uImage0 below.
  gles::activeTexture(gles::TEXTURE0);
  gles::bindTexture(gles::TEXTURE_2D, texture);
  gles::bindBuffer(gles::ARRAY_BUFFER, buffer);
  if (vertexSlot >= 0) gles::vertexAttribPointer(vertexSlot, 2, gles::FLOAT, false, 16, 0);
  if (texCoordSlot >= 0) gles::vertexAttribPointer(texCoordSlot, 2, gles::FLOAT, false, 16, 8);
  auto [sw, sh] = stageSize();
  const double scale = GameConfig::gameScale();
  gles::uniform1i(imageUniform, 0);
  gles::uniform1f(timeUniform, static_cast<float>(time));
  // uResolution is the stage size in pixels; uResolutionUs divides it by the game scale and
  // truncates, so 800 by 600 at scale 2 gives 400 by 300.
  gles::uniform2f(resolutionUniform, static_cast<float>(sw), static_cast<float>(sh));
  gles::uniform2f(resolutionUsUniform, static_cast<float>(rt::truncToInt(sw / scale)),
                  static_cast<float>(rt::truncToInt(sh / scale)));
  // Custom uniforms are sent only when the requested program is the one drawing, since their ids
  // belong to it and not to the pass-through.
  if (drawing_ == fullScreenShader)
    for (auto& [name, v] : *uniforms)
      if (auto record = v.as<UniformRecord>()) gles::uniform1f(record->id, static_cast<float>(record->value));
  gles::drawArrays(gles::TRIANGLES, 0, 6);
  // Buffer, texture, attributes and program are unbound so the display list's own drawing starts
  // from a known state.
  gles::bindBuffer(gles::ARRAY_BUFFER, 0);
  gles::bindTexture(gles::TEXTURE_2D, 0);
  if (vertexSlot >= 0) gles::disableVertexAttribArray(vertexSlot);
  if (texCoordSlot >= 0) gles::disableVertexAttribArray(texCoordSlot);
  gles::useProgram(0);
  // Reads one pending error, and reports only an invalid framebuffer operation.
  if (gles::getError() == gles::INVALID_FRAMEBUFFER_OPERATION) RT_TRACE("INVALID_FRAMEBUFFER_OPERATION!!");
}

RT_REFLECT(PostProcess, "com.quentyl.graphics.shaders.PostProcess", platform::Sprite) {
  c.noFactory()
      .field("fullScreenShader", &PostProcess::fullScreenShader)
      .field("time", &PostProcess::time)
      .field("timeScale", &PostProcess::timeScale)
      .field("vertexSlot", &PostProcess::vertexSlot)
      .field("texCoordSlot", &PostProcess::texCoordSlot)
      .field("imageUniform", &PostProcess::imageUniform)
      .field("resolutionUniform", &PostProcess::resolutionUniform)
      .field("resolutionUsUniform", &PostProcess::resolutionUsUniform)
      .field("timeUniform", &PostProcess::timeUniform)
      .field("uniforms", &PostProcess::uniforms)
      .staticField("vertexShader", &PostProcess::vertexShader)
      .staticMethod("get_vertices", &PostProcess::get_vertices)
      .method("setUniform", &PostProcess::setUniform)
      .method("getUniform", &PostProcess::getUniform)
      .rawMethod("tweenUniform",
                 [](PostProcess& p, rt::Args a) {
                   // A missing target is 0 and a missing duration 1 second; the fourth argument is
                   // passed on as the easing.
                   p.tweenUniform(rt::argAt(a, 0).toString(), rt::numberArg(a, 1, 0), rt::numberArg(a, 2, 1.0),
                                  rt::argAt(a, 3));
                   return rt::Value();
                 })
      .method("set_to", &PostProcess::set_to)
      .method("enable", &PostProcess::enable)
      .method("rebuild", &PostProcess::rebuild)
      .method("createRenderbuffer", &PostProcess::createRenderbuffer)
      .method("createTexture", &PostProcess::createTexture)
      .method("capture", &PostProcess::capture);
}

}  // namespace com::quentyl::graphics::shaders
