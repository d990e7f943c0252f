#include "platform/render/Renderer.h"

#include <ctime>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/render/DisplayWalker.h"
#include "platform/render/GLBackend.h"
#include "platform/render/GLContext.h"
#include "runtime/Trace.h"

namespace platform {

namespace {
Renderer* gCurrent = nullptr;
}  // namespace

struct Renderer::Impl {
  gl::GLBackend backend;
  gl::DrawList list;
};

namespace {
// CPU time of the calling thread: what building a frame costs, whatever else runs.
struct Clock {
  using time_point = double;
  static double now() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
  }
};
double since(double t) { return Clock::now() - t; }

// Submits the list and adds the time spent to the frame's GL time.
void submitTimed(gl::GLBackend& backend, gl::DrawList& list, FrameStats& stats) {
  auto t = Clock::now();
  backend.submit(list, stats);
  stats.glSeconds += since(t);
}
}  // namespace

Renderer::Renderer() : impl_(std::make_unique<Impl>()) { gCurrent = this; }

Renderer::~Renderer() {
  if (gCurrent == this) gCurrent = nullptr;
}

Renderer* Renderer::current() { return gl::liveContext() ? gCurrent : nullptr; }

void Renderer::renderStage(Stage& stage) {
  uint32_t c = stage.color();
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(((c >> 16) & 255) / 255.0f, ((c >> 8) & 255) / 255.0f, (c & 255) / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  render(stage, stage.stageWidth(), stage.stageHeight());
}

void Renderer::render(const DisplayObject& root, int32_t width, int32_t height) {
  stats_ = FrameStats{};
  if (width <= 0 || height <= 0) return;
  auto start = Clock::now();
  auto& backend = impl_->backend;
  auto& list = impl_->list;
  list.clear();
  backend.begin(width, height, true);
  inFrame_ = true;
  gl::DisplayWalker walker(list, gl::WalkTarget{width, height}, [&](const DisplayObject& o) {
    submitTimed(backend, list, stats_);
    // Callbacks start from a plain state: no clipping of ours applies to them.
    glDisable(GL_SCISSOR_TEST);
    o.renderCallback()(RenderView{width, height, false});
    ++stats_.callbacks;
    // The callback may have drawn into a bitmap or changed any state: set ours again.
    backend.begin(width, height, true);
  }, &backend.atlas());
  try {
    walker.walk(root, Matrix());
    submitTimed(backend, list, stats_);
  } catch (...) {
    inFrame_ = false;
    // Images whose copy into the atlas was queued but never made are copied next time.
    for (auto& image : list.uploads) image->texture().atlasDirty = true;
    list.clear();
    throw;
  }
  inFrame_ = false;
  // Leave GL as foreign code expects to find it.
  glUseProgram(0);
  glDisable(GL_SCISSOR_TEST);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  stats_.cpuSeconds = since(start);
}

void Renderer::drawToBitmap(BitmapData& target, const DisplayObject* source, const BitmapDataPtr& sourceBitmap,
                            const Matrix* matrix, const ColorTransform* ct, BlendMode blend, const Rectangle* clipRect,
                            bool smoothing) {
  // Inside a frame (from a render callback) the frame's counts are kept.
  FrameStats local;
  FrameStats& stats = inFrame_ ? local : stats_;
  stats = FrameStats{};
  const int32_t w = target.width(), h = target.height();
  if (w <= 0 || h <= 0) return;
  auto& backend = impl_->backend;
  // The frame's list was submitted before the callback ran; a separate list all the same.
  gl::DrawList list;

  GLint prevFbo = 0, vp[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prevFbo);
  glGetIntegerv(GL_VIEWPORT, vp);

  // A bitmap drawn into itself is read from a copy.
  BitmapDataPtr src = sourceBitmap;
  if (src && src.get() == &target) src = target.clone();

  backend.prepareTexture(target, stats);
  glBindFramebuffer(GL_FRAMEBUFFER, backend.bitmapFramebuffer());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture().id, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    RT_TRACE("BitmapData.draw: the bitmap cannot be drawn into");
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(prevFbo));
    return;
  }
  backend.begin(w, h, false);
  Matrix m = matrix ? Matrix(matrix->a, matrix->b, matrix->c, matrix->d, matrix->tx, matrix->ty) : Matrix();
  gl::ColorAffine color = ct ? gl::ColorAffine::fromTransform(*ct, 1.0) : gl::ColorAffine();
  gl::ScissorBox scissor;
  if (clipRect) {
    scissor.on = true;
    scissor.x = static_cast<int32_t>(clipRect->x);
    scissor.y = static_cast<int32_t>(clipRect->y);
    scissor.w = std::max(0, static_cast<int32_t>(clipRect->width));
    scissor.h = std::max(0, static_cast<int32_t>(clipRect->height));
  }
  gl::DisplayWalker walker(list, gl::WalkTarget{w, h}, [&](const DisplayObject& o) {
    backend.submit(list, stats);
    glDisable(GL_SCISSOR_TEST);
    o.renderCallback()(RenderView{w, h, true});
    ++stats.callbacks;
    backend.begin(w, h, false);
  }, &backend.atlas());
  if (source) walker.walkContent(*source, m, color, blend, scissor, smoothing);
  if (src) walker.drawBitmap(src, m, color, blend, scissor, smoothing);
  backend.submit(list, stats);

  // Read back: rows come bottom-up from GL, which here is top-down in bitmap rows.
  std::vector<uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h));
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, px.data());
  for (auto& p : px) {
    uint32_t a = p >> 24;
    if (a == 0) {
      p = 0;
    } else if (a < 255) {
      uint32_t r = std::min(255u, (((p >> 16) & 255) * 255 + a / 2) / a);
      uint32_t g = std::min(255u, (((p >> 8) & 255) * 255 + a / 2) / a);
      uint32_t b = std::min(255u, ((p & 255) * 255 + a / 2) / a);
      p = a << 24 | r << 16 | g << 8 | b;
    }
  }
  target.assignPixels(std::move(px));
  // The texture already holds what was drawn.
  if (target.transparent()) target.texture().dirty = false;

  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(prevFbo));
  glViewport(vp[0], vp[1], vp[2], vp[3]);
  glUseProgram(0);
  glDisable(GL_SCISSOR_TEST);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

}  // namespace platform
