#include "platform/render/PresentedFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/GLContext.h"

namespace platform::gl {

namespace {

bool sameCommand(const DrawCommand& a, const DrawCommand& b) {
  if (a.texture != b.texture || a.page != b.page || a.blend != b.blend || a.smooth != b.smooth ||
      a.repeat != b.repeat || a.simple != b.simple || !(a.scissor == b.scissor) || a.firstIndex != b.firstIndex ||
      a.indexCount != b.indexCount)
    return false;
  // The colour matrix is read only by commands that are not folded into vertex colours.
  return a.simple || (std::memcmp(a.mat, b.mat, sizeof a.mat) == 0 && std::memcmp(a.off, b.off, sizeof a.off) == 0);
}

// Vertices and indices compare bit for bit: positions, texture coordinates (the
// image's region), colours with their alpha.
static_assert(sizeof(MeshVertex) == 5 * sizeof(float), "vertices compare as bytes, without padding");

template <class V>
bool sameBytes(const V& a, const V& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
}

}  // namespace

bool uploadsPixels(const DrawList& list) {
  if (!list.uploads.empty()) return true;
  for (const DrawCommand& c : list.commands) {
    if (!c.texture || c.indexCount == 0) continue;
    const TextureHandle& t = c.texture->texture();
    if (t.id == 0 || t.dirty || t.context != liveContext()) return true;
  }
  return false;
}

PresentedFrame::Change PresentedFrame::compare(const FrameSetup& setup, const DrawList& list, ScissorBox& area) const {
  area = ScissorBox{};
  if (!known_ || !(setup == setup_) || uploadsPixels(list) || list.commands.size() != list_.commands.size() ||
      list.vertices.size() != list_.vertices.size() || !sameBytes(list.indices, list_.indices))
    return Change::Whole;
  for (size_t i = 0; i < list.commands.size(); ++i)
    if (!sameCommand(list.commands[i], list_.commands[i])) return Change::Whole;
  const MeshVertex* now = list.vertices.data();
  const MeshVertex* was = list_.vertices.data();
  const uint32_t* idx = list.indices.data();
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  auto extend = [&](const MeshVertex& v) {
    if (!any) {
      x0 = x1 = v.x, y0 = y1 = v.y, any = true;
      return;
    }
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
  };
  // Only the triangles the commands draw: vertices of what a cover hides do not show.
  for (const DrawCommand& c : list.commands)
    for (uint32_t k = c.firstIndex; k + 3 <= c.firstIndex + c.indexCount; k += 3) {
      const uint32_t t[3] = {idx[k], idx[k + 1], idx[k + 2]};
      if (std::memcmp(&now[t[0]], &was[t[0]], sizeof(MeshVertex)) == 0 &&
          std::memcmp(&now[t[1]], &was[t[1]], sizeof(MeshVertex)) == 0 &&
          std::memcmp(&now[t[2]], &was[t[2]], sizeof(MeshVertex)) == 0)
        continue;
      for (uint32_t v : t) {
        extend(now[v]);
        extend(was[v]);
      }
    }
  if (!any) return Change::None;
  if (std::isnan(x0) || std::isnan(x1) || std::isnan(y0) || std::isnan(y1)) return Change::Whole;
  // Whole pixels with one to spare around, within the target.
  auto pixel = [](float v, int32_t hi) {
    return v <= 0 ? 0 : v >= static_cast<float>(hi) ? hi : static_cast<int32_t>(v);
  };
  const int32_t ax0 = pixel(std::floor(x0) - 1, setup.width), ay0 = pixel(std::floor(y0) - 1, setup.height);
  const int32_t ax1 = pixel(std::ceil(x1) + 1, setup.width), ay1 = pixel(std::ceil(y1) + 1, setup.height);
  if (ax1 <= ax0 || ay1 <= ay0) return Change::None;
  area.on = true;
  area.x = ax0, area.y = ay0, area.w = ax1 - ax0, area.h = ay1 - ay0;
  return Change::Part;
}

void PresentedFrame::remember(const FrameSetup& setup, DrawList& list, uint64_t textures) {
  known_ = true;
  setup_ = setup;
  setup_.textures = textures;
  std::swap(list_, list);
  // Its images are in their pages now.
  list_.uploads.clear();
  list.clear();
}

void PresentedFrame::forget() {
  known_ = false;
  // Holds no texture alive longer than needed.
  list_.clear();
}

}  // namespace platform::gl
