#include "platform/render/Renderer.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/render/DisplayWalker.h"
#include "platform/render/GLBackend.h"
#include "platform/render/GLContext.h"
#include "platform/render/PresentedFrame.h"
#include "runtime/Trace.h"

namespace platform {

namespace {
Renderer* gCurrent = nullptr;
}  // namespace

struct Renderer::Impl {
  gl::GLBackend backend;
  gl::DrawList list;
  // The last frame drawn into the window, while it can be drawn again from its list.
  gl::PresentedFrame presented;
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

// Images drawn for the first time since they were read are decoded together, on
// several threads, rather than one after the other as the submission reaches them.
void decodeDrawn(const gl::DrawList& list) {
  std::vector<const BitmapData*> pending;
  for (const auto& image : list.uploads)
    if (image->decodePending()) pending.push_back(image.get());
  for (const auto& c : list.commands)
    if (c.texture && c.texture->decodePending()) pending.push_back(c.texture.get());
  if (!pending.empty()) BitmapData::decodeAll(std::move(pending));
}

// Submits the list and adds the time spent to the frame's GL time.
void submitTimed(gl::GLBackend& backend, gl::DrawList& list, FrameStats& stats) {
  decodeDrawn(list);
  auto t = Clock::now();
  backend.submit(list, stats);
  stats.glSeconds += since(t);
}

// Clears the bound framebuffer, or a box of it (target pixels from the top left of a
// target of the given height), to the colour.
void clearTo(uint32_t c, const gl::ScissorBox& box = {}, int32_t height = 0) {
  if (box.on) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, height - (box.y + box.h), box.w, box.h);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(((c >> 16) & 255) / 255.0f, ((c >> 8) & 255) / 255.0f, (c & 255) / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Leaves GL as foreign code expects to find it.
void plainState() {
  glUseProgram(0);
  glDisable(GL_SCISSOR_TEST);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

GLint boundFramebuffer() {
  GLint fb = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fb);
  return fb;
}
}  // namespace

Renderer::Renderer() : impl_(std::make_unique<Impl>()) { gCurrent = this; }

Renderer::~Renderer() {
  if (gCurrent == this) gCurrent = nullptr;
}

Renderer* Renderer::current() { return gl::liveContext() ? gCurrent : nullptr; }

void Renderer::renderStage(Stage& stage) { drawStage(stage, false); }

bool Renderer::renderFrame(Stage& stage) { return drawStage(stage, true); }

void Renderer::forgetPresented() { impl_->presented.forget(); }

bool Renderer::drawStage(Stage& stage, bool skipUnchanged) {
  stats_ = FrameStats{};
  auto& presented = impl_->presented;
  const uint32_t color = stage.color();
  const int32_t width = stage.stageWidth(), height = stage.stageHeight();
  const bool intoWindow = boundFramebuffer() == 0;
  if (width <= 0 || height <= 0) {
    clearTo(color);
    presented.forget();
    stats_.drawnWidth = std::max(width, 0), stats_.drawnHeight = std::max(height, 0);
    return true;
  }
  auto start = Clock::now();
  stats_.drawnWidth = width, stats_.drawnHeight = height;
  auto& backend = impl_->backend;
  auto& list = impl_->list;
  list.clear();
  gl::FrameSetup setup{width, height, color, true, backend.contentGeneration()};
  backend.begin(width, height, true);
  inFrame_ = true;
  // Whether a part of the frame went to GL already (before a render callback).
  bool started = false;
  // What an opaque cover hides is left out of the part about to be submitted; before
  // the frame's first part, the clear too.
  auto leaveOutCovered = [&] {
    const bool covered = list.dropCovered();
    stats_.covered = stats_.covered || covered;
    if (started) return;
    started = true;
    setup.cleared = !covered;
    if (setup.cleared) clearTo(color);
  };
  gl::DisplayWalker walker(
      list, gl::WalkTarget{width, height},
      [&](const DisplayObject& o) {
        leaveOutCovered();
        submitTimed(backend, list, stats_);
        // Callbacks start from a plain state: no clipping of ours applies to them.
        glDisable(GL_SCISSOR_TEST);
        o.renderCallback()(RenderView{width, height, false});
        ++stats_.callbacks;
        // The callback may have drawn into a bitmap or changed any state: set ours again.
        backend.begin(width, height, true);
      },
      &backend.atlas());
  try {
    walker.walk(stage, Matrix());
  } catch (...) {
    inFrame_ = false;
    // Images whose copy into the atlas was queued but never made are copied next time.
    for (auto& image : list.uploads) image->texture().atlasDirty = true;
    list.clear();
    presented.forget();
    throw;
  }
  inFrame_ = false;
  if (started) {
    // Render callbacks drew their own parts: the frame cannot be drawn again from a list.
    leaveOutCovered();
    submitTimed(backend, list, stats_);
    presented.forget();
  } else {
    stats_.covered = list.dropCovered();
    setup.cleared = !stats_.covered;
    // Only what changed is drawn, when the back buffer holds the picture shown.
    gl::ScissorBox part;
    if (skipUnchanged && intoWindow) {
      const auto change = presented.compare(setup, list, part);
      if (change == gl::PresentedFrame::Change::None) {
        stats_.unchanged = true;
        list.clear();
        stats_.cpuSeconds = since(start);
        return false;
      }
      if (change != gl::PresentedFrame::Change::Part || !keepBack_ || !backHoldsPicture_) part = gl::ScissorBox{};
    }
    if (setup.cleared) clearTo(color, part, height);
    decodeDrawn(list);
    auto t = Clock::now();
    backend.setClip(part);
    backend.draw(list, stats_);
    backend.setClip(gl::ScissorBox{});
    stats_.glSeconds += since(t);
    if (part.on) {
      stats_.drawnX = part.x, stats_.drawnY = part.y, stats_.drawnWidth = part.w, stats_.drawnHeight = part.h;
    }
    if (intoWindow) {
      presented.remember(setup, list, backend.contentGeneration());
    } else {
      list.clear();
      presented.forget();
    }
  }
  if (intoWindow) backHoldsPicture_ = true;
  plainState();
  stats_.cpuSeconds = since(start);
  return true;
}

void Renderer::restoreBackBuffer() {
  const auto& presented = impl_->presented;
  if (backHoldsPicture_ || !presented.known()) return;
  const GLint drawing = boundFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const gl::FrameSetup& setup = presented.setup();
  if (setup.cleared) clearTo(setup.clearColor);
  auto& backend = impl_->backend;
  backend.begin(setup.width, setup.height, true);
  FrameStats scratch;
  backend.draw(presented.list(), scratch);
  plainState();
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
  backHoldsPicture_ = true;
}

void Renderer::render(const DisplayObject& root, int32_t width, int32_t height) {
  stats_ = FrameStats{};
  // Whatever it draws into, the window's picture is no longer known to be its back buffer's.
  impl_->presented.forget();
  backHoldsPicture_ = false;
  if (width <= 0 || height <= 0) return;
  auto start = Clock::now();
  auto& backend = impl_->backend;
  auto& list = impl_->list;
  list.clear();
  backend.begin(width, height, true);
  inFrame_ = true;
  gl::DisplayWalker walker(
      list, gl::WalkTarget{width, height},
      [&](const DisplayObject& o) {
        submitTimed(backend, list, stats_);
        // Callbacks start from a plain state: no clipping of ours applies to them.
        glDisable(GL_SCISSOR_TEST);
        o.renderCallback()(RenderView{width, height, false});
        ++stats_.callbacks;
        // The callback may have drawn into a bitmap or changed any state: set ours again.
        backend.begin(width, height, true);
      },
      &backend.atlas());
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
  plainState();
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
  gl::DisplayWalker walker(
      list, gl::WalkTarget{w, h},
      [&](const DisplayObject& o) {
        decodeDrawn(list);
        backend.submit(list, stats);
        glDisable(GL_SCISSOR_TEST);
        o.renderCallback()(RenderView{w, h, true});
        ++stats.callbacks;
        backend.begin(w, h, false);
      },
      &backend.atlas());
  if (source) walker.walkContent(*source, m, color, blend, scissor, smoothing);
  if (src) walker.drawBitmap(src, m, color, blend, scissor, smoothing);
  decodeDrawn(list);
  backend.submit(list, stats);
  // The bitmap's texture holds new pixels.
  backend.texturesWritten();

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
