/*
 * Draws a DrawList with GL. The constructor needs a current context: it builds three shader
 * programs, one vertex and one index buffer, a 1×1 white texture, and an atlas sized to the GPU's
 * limit. begin records the target's size and orientation and marks the cached GL state as stale.
 * The next draw then reapplies the base state, uploads the queued atlas images and streams all
 * vertices and indices into the two buffers. For each command it picks a program, scissor, blend
 * and texture before one glDrawElements. The cached program, blend and scissor values let
 * unchanged state skip its GL calls.
 */
#include "platform/render/GLBackend.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/GLContext.h"
#include "platform/render/ShaderSources.h"
#include "runtime/Error.h"

namespace platform::gl {

namespace {

// Byte distance between vertices; useProgram reads positions at byte 0, texture coordinates at 8
// and colour at 16 of each vertex.
constexpr GLsizei kStride = sizeof(MeshVertex);

// A box that is off means no limit, so the other box is returned as it is. Example: a =
// {0,0,100,100} and b = {80,50,40,40} give x 80, y 50, w min(100,120)-80 = 20, h min(100,90)-50 =
// 40.
ScissorBox intersected(const ScissorBox& a, const ScissorBox& b) {
  if (!a.on) return b;
  if (!b.on) return a;
  ScissorBox r;
  r.on = true;
  r.x = std::max(a.x, b.x);
  r.y = std::max(a.y, b.y);
  // Disjoint boxes clamp to 0 rather than going negative: a spanning x 0..10 and b spanning 20..30
  // give w = max(0, 10-20) = 0. draw then skips the command.
  r.w = std::max(0, std::min(a.x + a.w, b.x + b.w) - r.x);
  r.h = std::max(0, std::min(a.y + a.h, b.y + b.h) - r.y);
  return r;
}

// The value handed to the exact program's uMode uniform through glUniform1f, hence a float; every
// mode not listed maps to 5.
float modeCode(BlendMode m) {
  switch (m) {
    case BlendMode::Difference: return 0;
    case BlendMode::Overlay: return 1;
    case BlendMode::HardLight: return 2;
    case BlendMode::Lighten: return 3;
    case BlendMode::Darken: return 4;
    default: return 5;  // invert
  }
}

}  // namespace

namespace {

// The largest page the GPU takes, at most 2048 pixels a side.
int32_t pageSide() {
  // Left at 0 if the query writes nothing, which the clamp below then raises to 64.
  GLint max = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max);
  // Example: a GPU reporting 16384 gets 2048-pixel pages.
  return std::clamp(static_cast<int32_t>(max), 64, 2048);
}

// c * a / 255 rounded to the nearest (never a tie: 255 is odd), without a division or
// a branch, so that loops over pixels run several at a time.
inline uint32_t scaled(uint32_t c, uint32_t a) {
  // Example c = 255, a = 255: t = 65153, t>>8 = 254, (65153+254)>>8 = 255. Example c = 128, a =
  // 128: t = 16512, (16512+64)>>8 = 64, which is 64.25 rounded.
  const uint32_t t = c * a + 128;
  return (t + (t >> 8)) >> 8;
}

// Unpremultiplied words 0xAARRGGBB to premultiplied ones, which BGRA with the reversed
// 8-8-8-8 type reads as they are.
inline uint32_t premultiplied(uint32_t p) {
  // Alpha is kept and each colour channel is scaled by it: 0x80FF0000 becomes 0x80800000, since
  // scaled(255,128) = 128.
  const uint32_t a = p >> 24;
  return a << 24 | scaled((p >> 16) & 255, a) << 16 | scaled((p >> 8) & 255, a) << 8 | scaled(p & 255, a);
}

}  // namespace

// The atlas must be built with the page side before the constructor body runs, so it is set in the
// initializer; makeLive registers it as the live atlas.
GLBackend::GLBackend() : atlas_(pageSide()) {
  TextureAtlas::makeLive(&atlas_);
  fast_.build(kVertexShader, kFastFragment);
  // full_ and exact_ share the shade function, each followed by its own main.
  full_.build(kVertexShader, (std::string(kShadeFunction) + kFullMain).c_str());
  exact_.build(kVertexShader, (std::string(kShadeFunction) + kExactMain).c_str());
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  // An all-white pixel, bound for commands with neither page nor texture, so solid colours go
  // through the same texturing programs.
  const uint32_t px = 0xFFFFFFFFu;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  // Vertex array objects are core from GL 3.0 (epoxy reports 30); otherwise only the extension
  // provides glBindVertexArray, which applyBaseState calls only when this is true.
  hasVao_ = epoxy_gl_version() >= 30 || epoxy_has_gl_extension("GL_ARB_vertex_array_object");
}

GLBackend::~GLBackend() {
  // Unregisters the atlas only if no other atlas has been made live since.
  if (TextureAtlas::live() == &atlas_) TextureAtlas::makeLive(nullptr);
  // With no live context, the GL names are left undeleted rather than deleted through no context.
  if (!liveContext()) return;
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  glDeleteTextures(1, &white_);
  if (dstTex_) glDeleteTextures(1, &dstTex_);
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  for (auto& p : pages_)
    if (p.id) glDeleteTextures(1, &p.id);
}

GLuint GLBackend::bitmapFramebuffer() {
  // Made on first request and reused afterwards; the destructor deletes it.
  if (!fbo_) glGenFramebuffers(1, &fbo_);
  return fbo_;
}

void GLBackend::begin(int32_t width, int32_t height, bool flipY) {
  width_ = width;
  height_ = height;
  flipY_ = flipY;
  // Nothing is applied here: the next draw calls applyBaseState, which also resets current_ so
  // useProgram resends uProj for the new size.
  stateValid_ = false;
}

void GLBackend::applyBaseState() {
  // Unbinds any vertex array object left by other GL code, so the attribute pointers set in
  // useProgram apply to the default vertex array.
  if (hasVao_) glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glViewport(0, 0, width_, height_);
  glActiveTexture(GL_TEXTURE0);
  // Bound once per base state: the glBufferData calls in draw and the attribute offsets in
  // useProgram rely on these two bindings.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  // Resets the caches to unknown so that the next useProgram, applyBlend and applyScissor issue
  // their GL calls.
  current_ = nullptr;
  blendState_ = -1;
  scissorKnown_ = false;
  stateValid_ = true;
}

void GLBackend::useProgram(ShaderProgram& p) {
  // Attributes and uniforms are set only on a switch; uniform values persist per program, and
  // uProj is resent after each begin because applyBaseState clears current_.
  if (current_ == &p) return;
  // Attribute locations differ between programs, so the old program's arrays are disabled before
  // the new program's arrays are enabled.
  if (current_) {
    glDisableVertexAttribArray(static_cast<GLuint>(current_->aPos));
    if (current_->aUv >= 0) glDisableVertexAttribArray(static_cast<GLuint>(current_->aUv));
    if (current_->aColor >= 0) glDisableVertexAttribArray(static_cast<GLuint>(current_->aColor));
  }
  current_ = &p;
  glUseProgram(p.id());
  glEnableVertexAttribArray(static_cast<GLuint>(p.aPos));
  glVertexAttribPointer(static_cast<GLuint>(p.aPos), 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(0));
  if (p.aUv >= 0) {
    glEnableVertexAttribArray(static_cast<GLuint>(p.aUv));
    glVertexAttribPointer(static_cast<GLuint>(p.aUv), 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<void*>(8));
  }
  if (p.aColor >= 0) {
    glEnableVertexAttribArray(static_cast<GLuint>(p.aColor));
    // Colour is four bytes normalised to 0..1.
    glVertexAttribPointer(static_cast<GLuint>(p.aColor), 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          reinterpret_cast<void*>(16));
  }
  // Pixel coordinates (y down) to clip space.
  float sy = flipY_ ? -2.0f / static_cast<float>(height_) : 2.0f / static_cast<float>(height_);
  // Scale in the first two values and offset in the last two: with width 800, x 0 maps to -1 and x
  // 800 to 1. With flipY and height 600, y 0 maps to +1 (top) and y 600 to -1. Without flipY, y 0
  // maps to -1, the framebuffer's first row.
  glUniform4f(p.uProj, 2.0f / static_cast<float>(width_), sy, -1.0f, flipY_ ? 1.0f : -1.0f);
  // Unit 0 holds the image; unit 1 holds the copy of the target that copyTarget binds.
  glUniform1i(p.uTex, 0);
  if (p.uDst >= 0) glUniform1i(p.uDst, 1);
}

// blendState_ is -1 for unknown, -2 for blending off (modes the exact shader blends itself from
// the copied target), and otherwise the mode's enum value.
void GLBackend::applyBlend(BlendMode m) {
  if (readsTarget(m)) {
    if (blendState_ != -2) glDisable(GL_BLEND);
    blendState_ = -2;
    return;
  }
  int key = static_cast<int>(m);
  if (key == blendState_) return;
  // Blending may be off from a target-reading mode, or unknown after the base state.
  if (blendState_ == -2 || blendState_ == -1) glEnable(GL_BLEND);
  blendState_ = key;
  GLenum eq = GL_FUNC_ADD;
  // The default is source-over for premultiplied colour: result = src + dst·(1 − srcA).
  GLenum src = GL_ONE, dst = GL_ONE_MINUS_SRC_ALPHA, srcA = GL_ONE, dstA = GL_ONE_MINUS_SRC_ALPHA;
  switch (m) {
    case BlendMode::Add: dst = GL_ONE, dstA = GL_ONE; break;
    // Gives src·dst + dst·(1 − srcA).
    case BlendMode::Multiply: src = GL_DST_COLOR; break;
    case BlendMode::Screen: dst = GL_ONE_MINUS_SRC_COLOR; break;
    // Reverse subtract gives dst − src for colour; alpha factors ZERO and ONE keep the target's
    // alpha as it was.
    case BlendMode::Subtract: eq = GL_FUNC_REVERSE_SUBTRACT, dst = GL_ONE, srcA = GL_ZERO, dstA = GL_ONE; break;
    // Alpha scales the target by the source's alpha; Erase below scales it by one minus that
    // alpha.
    case BlendMode::Alpha: src = GL_ZERO, dst = GL_SRC_ALPHA, srcA = GL_ZERO, dstA = GL_SRC_ALPHA; break;
    case BlendMode::Erase:
      src = GL_ZERO, dst = GL_ONE_MINUS_SRC_ALPHA, srcA = GL_ZERO, dstA = GL_ONE_MINUS_SRC_ALPHA;
      break;
    default: break;
  }
  glBlendEquation(eq);
  glBlendFuncSeparate(src, dst, srcA, dstA);
}

void GLBackend::applyScissor(const ScissorBox& s) {
  // Skipped only when the cache is valid; setClip and applyBaseState clear scissorKnown_ so the
  // next box is always sent.
  if (scissorKnown_ && s == scissor_) return;
  scissorKnown_ = true;
  scissor_ = s;
  if (!s.on) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  // GL counts scissor rows from the bottom: on a flipped target of height 600, a box at y 100 with
  // h 50 starts at row 600 − 150 = 450.
  glScissor(s.x, flipY_ ? height_ - (s.y + s.h) : s.y, s.w, s.h);
}

void GLBackend::prepareTexture(const BitmapData& bmp, FrameStats& stats) {
  TextureHandle& t = bmp.texture();
  // A texture made under an earlier context generation is forgotten, not deleted, and then made
  // again below with all of its parameters unknown.
  if (t.id != 0 && t.context != liveContext()) {
    t.id = 0;
    t.dirty = true;
    // -1 marks filter and wrap as unknown, so bindTexture sets both.
    t.smooth = t.repeat = -1;
  }
  bool fresh = false;
  if (t.id == 0) {
    GLuint name = 0;
    glGenTextures(1, &name);
    t.id = name;
    t.context = liveContext();
    t.dirty = true;
    t.smooth = t.repeat = -1;
    t.width = t.height = 0;
    fresh = true;
  }
  glBindTexture(GL_TEXTURE_2D, t.id);
  // Clean textures are only bound; the pixels are read and converted only when dirty.
  if (!t.dirty) return;
  const auto& src = bmp.pixels();
  // Opaque pixels are their own premultiplied form: uploaded as they are.
  const uint32_t* data = src.data();
  // Reused between calls to avoid allocating for every upload; its contents matter only until the
  // upload below.
  static std::vector<uint32_t> buf;
  if (!bmp.opaque()) {
    buf.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) buf[i] = premultiplied(src[i]);
    data = buf.data();
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // A new texture or a changed size needs new storage; the same size is overwritten in place.
  if (fresh || t.width != bmp.width() || t.height != bmp.height()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bmp.width(), bmp.height(), 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, data);
    t.width = bmp.width();
    t.height = bmp.height();
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bmp.width(), bmp.height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, data);
  }
  t.dirty = false;
  ++stats.textureUploads;
  // Each upload changes what textures hold, so the generation read by contentGeneration moves on.
  ++contentGeneration_;
}

void GLBackend::bindPage(int32_t page, int8_t smooth) {
  // Pages are made on demand; growing the list adds entries with id 0, which are made below when
  // bound.
  if (page >= static_cast<int32_t>(pages_.size())) pages_.resize(static_cast<size_t>(page) + 1);
  PageTexture& p = pages_[static_cast<size_t>(page)];
  if (!p.id) {
    // Made without filling it here: only the white block is written now, and each image
    // with its border when it is placed. Nothing else of the page is ever sampled.
    const int32_t side = atlas_.pageSize();
    glGenTextures(1, &p.id);
    glBindTexture(GL_TEXTURE_2D, p.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Storage without data (nullptr).
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    constexpr int32_t white = TextureAtlas::kWhiteSize;
    // Every page gets a kWhiteSize square of white at 0,0.
    const std::vector<uint32_t> block(static_cast<size_t>(white * white), 0xFFFFFFFFu);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, white, white, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, block.data());
    ++contentGeneration_;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The filter is left unknown so the first bind that asks for one sets it.
    p.smooth = -1;
  } else {
    glBindTexture(GL_TEXTURE_2D, p.id);
  }
  // A smooth of -1, as uploadToPage passes, leaves the filter as it is.
  if (smooth >= 0 && p.smooth != smooth) {
    const GLint f = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    p.smooth = smooth;
  }
}

void GLBackend::uploadToPage(const BitmapData& bmp, FrameStats& stats) {
  const TextureHandle& t = bmp.texture();
  // Skips images that have no page, or whose slot no longer matches the bitmap's size.
  if (t.atlasPage < 0 || t.atlasWidth != bmp.width() || t.atlasHeight != bmp.height()) return;
  bindPage(t.atlasPage, -1);
  // The image and a border of copies of its edge pixels, one pixel wide.
  const int32_t w = bmp.width(), h = bmp.height(), bw = w + 2, bh = h + 2;
  static std::vector<uint32_t> buf;
  buf.resize(static_cast<size_t>(bw) * static_cast<size_t>(bh));
  const auto& src = bmp.pixels();
  const bool asIs = bmp.opaque();
  for (int32_t y = 0; y < bh; ++y) {
    // Rows 0 and 1 of the block both read image row 0; the last block row reads image row h−1
    // again.
    const int32_t sy = std::clamp(y - 1, 0, h - 1);
    const uint32_t* row = src.data() + static_cast<size_t>(sy) * static_cast<size_t>(w);
    uint32_t* out = buf.data() + static_cast<size_t>(y) * static_cast<size_t>(bw);
    if (asIs)
      std::copy(row, row + w, out + 1);
    else
      for (int32_t x = 0; x < w; ++x) out[x + 1] = premultiplied(row[x]);
    // The first and last columns repeat the image's edge pixels, so filtering at an edge samples
    // the image itself and not a neighbour on the page.
    out[0] = out[1];
    out[bw - 1] = out[w];
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // Written one pixel up and left, so the image itself lands at atlasX, atlasY with its border
  // around it.
  glTexSubImage2D(GL_TEXTURE_2D, 0, t.atlasX - 1, t.atlasY - 1, bw, bh, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                  buf.data());
  ++stats.textureUploads;
  ++contentGeneration_;
}

void GLBackend::bindTexture(const DrawCommand& c, FrameStats& stats) {
  // Three cases: an atlas page, the white texture, or the bitmap's own texture.
  if (c.page >= 0) {
    bindPage(c.page, c.smooth ? 1 : 0);
    return;
  }
  if (!c.texture) {
    glBindTexture(GL_TEXTURE_2D, white_);
    return;
  }
  prepareTexture(*c.texture, stats);
  TextureHandle& t = c.texture->texture();
  int8_t smooth = c.smooth ? 1 : 0, repeat = c.repeat ? 1 : 0;
  // Filter and wrap are set only when they differ from what the handle remembers; -1 after a new
  // texture forces both.
  if (t.smooth != smooth) {
    GLint f = c.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    t.smooth = smooth;
  }
  if (t.repeat != repeat) {
    GLint w = c.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    t.repeat = repeat;
  }
}

void GLBackend::copyTarget(const DrawCommand& c) {
  // The covered region, in target pixels, clipped to the scissor and the viewport.
  // Held in range as floats first: a far-off or undefined corner must not overflow.
  auto pixel = [](double v) { return static_cast<int32_t>(v > -1e9 ? std::min(v, 1e9) : -1e9); };
  int32_t x0 = pixel(std::floor(c.x0)), y0 = pixel(std::floor(c.y0));
  int32_t x1 = pixel(std::ceil(c.x1)), y1 = pixel(std::ceil(c.y1));
  const ScissorBox box = intersected(c.scissor, clip_);
  if (box.on) {
    x0 = std::max(x0, box.x), y0 = std::max(y0, box.y);
    x1 = std::min(x1, box.x + box.w), y1 = std::min(y1, box.y + box.h);
  }
  x0 = std::clamp(x0, 0, width_), x1 = std::clamp(x1, 0, width_);
  y0 = std::clamp(y0, 0, height_), y1 = std::clamp(y1, 0, height_);
  // Never below 1, so the copy is never zero-sized.
  int32_t w = std::max(1, x1 - x0), h = std::max(1, y1 - y0);
  int32_t glY = flipY_ ? height_ - y1 : y0;
  // An empty region copies one pixel from the origin instead.
  if (x1 <= x0 || y1 <= y0) glY = 0, x0 = 0;
  glActiveTexture(GL_TEXTURE1);
  if (!dstTex_) glGenTextures(1, &dstTex_);
  glBindTexture(GL_TEXTURE_2D, dstTex_);
  // The copy texture only grows: dstW_ and dstH_ hold its allocated size, and each copy fills its
  // lower-left corner from 0,0.
  if (w > dstW_ || h > dstH_) {
    dstW_ = std::max(w, dstW_);
    dstH_ = std::max(h, dstH_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, dstW_, dstH_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // Reads from the currently bound framebuffer.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x0, glY, w, h);
  // Back to unit 0 so that bindTexture, called next in draw, binds the image there.
  glActiveTexture(GL_TEXTURE0);
  // Passes the copy's origin in the target and the copy texture's full size. This relies on exact_
  // already being the current program, which draw ensures by calling useProgram first.
  glUniform4f(exact_.uDstRect, static_cast<float>(x0), static_cast<float>(glY), static_cast<float>(dstW_),
              static_cast<float>(dstH_));
  glUniform1f(exact_.uMode, modeCode(c.blend));
}

void GLBackend::draw(const DrawList& list, FrameStats& stats) {
  if (list.empty()) return;
  // Also runs after begin or invalidate, before any GL call below.
  if (!stateValid_) applyBaseState();
  // Images are copied into their pages before any command samples them.
  for (const auto& image : list.uploads) uploadToPage(*image, stats);
  // All commands share these two buffers and address them through firstIndex.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(MeshVertex)),
               list.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
               list.indices.data(), GL_STREAM_DRAW);
  stats.vertices += static_cast<uint32_t>(list.vertices.size());
  for (const DrawCommand& c : list.commands) {
    // Empty commands change no state.
    if (c.indexCount == 0) continue;
    bool exact = readsTarget(c.blend);
    ShaderProgram& p = exact ? exact_ : (c.simple ? fast_ : full_);
    useProgram(p);
    // The fast program takes no colour matrix. A simple command that reads the target gets the
    // identity matrix and zero offset, so the shade function leaves its vertex colours unchanged.
    if (!c.simple || exact) {
      if (c.simple) {
        static const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        glUniformMatrix4fv(p.uMat, 1, GL_FALSE, identity);
        glUniform4f(p.uOff, 0, 0, 0, 0);
      } else {
        glUniformMatrix4fv(p.uMat, 1, GL_FALSE, c.mat);
        glUniform4fv(p.uOff, 1, c.off);
      }
    }
    const ScissorBox box = intersected(c.scissor, clip_);
    // A clip with no area draws nothing, so the command is skipped.
    if (box.on && (box.w <= 0 || box.h <= 0)) continue;
    applyScissor(box);
    applyBlend(c.blend);
    // The copy comes after scissor and blend and before bindTexture, which needs texture unit 0
    // active again.
    if (exact) copyTarget(c);
    bindTexture(c, stats);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(c.firstIndex) * sizeof(uint32_t)));
    ++stats.drawCalls;
  }
}

}  // namespace platform::gl
