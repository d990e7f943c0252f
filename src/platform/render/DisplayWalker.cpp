/*
 * Turns a display tree into the draw list by a depth-first walk. visit() derives each object's
 * State (world matrix, composed colour, blend, scissor) from its parent's and stops at hidden,
 * clipped-away or invisible subtrees; drawSelfAndChildren() emits the object's mesh and bitmap,
 * then visits the children. emitMesh() and emitBitmap() append transformed vertices and indices to
 * a command from commandFor(), which extends the previous command while its state matches,
 * assigning atlas pages and recording a full-target opaque quad as the frame's cover.
 */
#include "platform/render/DisplayWalker.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform::gl {

namespace {

// An off box yields the other; otherwise the overlap, e.g. {0,0,100,100} and {50,50,100,100} give
// {50,50,50,50}, and disjoint boxes give a zero width or height.
ScissorBox intersect(const ScissorBox& a, const ScissorBox& b) {
  if (!a.on) return b;
  if (!b.on) return a;
  ScissorBox r;
  r.on = true;
  r.x = std::max(a.x, b.x);
  r.y = std::max(a.y, b.y);
  r.w = std::max(0, std::min(a.x + a.w, b.x + b.w) - r.x);
  r.h = std::max(0, std::min(a.y + a.h, b.y + b.h) - r.y);
  return r;
}

// Called only with simple-colour factors in 0..1, so the result fits a byte: 200 with 0.5 gives
// 100.
uint8_t scaleByte(uint8_t v, double f) { return static_cast<uint8_t>(std::lround(v * f)); }

// The command stores its matrix column-major, so element (row, col) sits at col * 4 + row;
// compared as floats, as the command holds them.
bool sameMatrix(const DrawCommand& c, const ColorAffine& a) {
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row)
      if (c.mat[col * 4 + row] != static_cast<float>(a.m[row][col])) return false;
  for (int i = 0; i < 4; ++i)
    if (c.off[i] != static_cast<float>(a.o[i])) return false;
  return true;
}

}  // namespace

void DisplayWalker::walk(const DisplayObject& root, const Matrix& outer) {
  State top;
  // The root goes through visit() like any child, so its own transform, colour and blend apply
  // under outer.
  top.world = Matrix(outer.a, outer.b, outer.c, outer.d, outer.tx, outer.ty);
  visit(root, top);
}

void DisplayWalker::walkContent(const DisplayObject& root, const Matrix& m, const ColorAffine& color, BlendMode blend,
                                const ScissorBox& scissor, bool forceSmooth) {
  State s;
  s.world = Matrix(m.a, m.b, m.c, m.d, m.tx, m.ty);
  s.color = color;
  s.blend = blend == BlendMode::Layer ? BlendMode::Normal : blend;
  s.scissor = scissor;
  // Holds only for this walk: every mesh and bitmap is smoothed until it returns.
  forceSmooth_ = forceSmooth;
  drawSelfAndChildren(root, s);
  forceSmooth_ = false;
}

void DisplayWalker::drawBitmap(const BitmapDataPtr& bmp, const Matrix& m, const ColorAffine& color, BlendMode blend,
                               const ScissorBox& scissor, bool smooth) {
  State s;
  s.world = Matrix(m.a, m.b, m.c, m.d, m.tx, m.ty);
  s.color = color;
  s.blend = blend == BlendMode::Layer ? BlendMode::Normal : blend;
  s.scissor = scissor;
  emitBitmap(bmp, smooth, PixelSnapping::Never, s);
}

void DisplayWalker::visit(const DisplayObject& o, const State& parent) {
  if (!o.visible()) return;
  State s;
  const Matrix& local = o.matrix();
  s.world = Matrix(local.a, local.b, local.c, local.d, local.tx, local.ty);
  // The object's own matrix combined through concat with the parent's world matrix.
  s.world.concat(parent.world);

  s.color = parent.color;
  // The filter is composed first, then the colour transform with alpha, all under the parent's
  // colour.
  if (o.colorMatrixFilter()) s.color = s.color.then(ColorAffine::fromMatrix(*o.colorMatrixFilter()));
  if (o.alpha() != 1 || !o.colorTransform().isIdentity())
    s.color = s.color.then(ColorAffine::fromTransform(o.colorTransform(), o.alpha()));
  // Fully transparent and nothing can bring the alpha back: skip the subtree.
  bool invisible = s.color.isSimple() && s.color.m[3][3] <= 0;

  BlendMode own = o.blendMode() == BlendMode::Layer ? BlendMode::Normal : o.blendMode();
  // A Normal or Layer object inherits its parent's blend; any other blend replaces it for the
  // whole subtree.
  s.blend = own != BlendMode::Normal ? own : parent.blend;
  s.scissor = parent.scissor;

  if (const auto& sr = o.scrollRect()) {
    // The scroll rectangle's size through the world matrix, rounded to whole pixels and then
    // clipped to the parent's box.
    Rectangle box = transformBounds(s.world, Rectangle(0, 0, sr->width, sr->height));
    ScissorBox mine;
    mine.on = true;
    mine.x = static_cast<int32_t>(std::lround(box.x));
    mine.y = static_cast<int32_t>(std::lround(box.y));
    mine.w = std::max(0, static_cast<int32_t>(std::lround(box.right())) - mine.x);
    mine.h = std::max(0, static_cast<int32_t>(std::lround(box.bottom())) - mine.y);
    s.scissor = intersect(parent.scissor, mine);
    // Content is shifted by minus the scroll position, so the point (sr->x, sr->y) lands at the
    // object's origin.
    Matrix content(1, 0, 0, 1, -sr->x, -sr->y);
    content.concat(s.world);
    s.world = content;
  }
  // An empty clip hides the whole subtree, render callbacks included.
  if (s.scissor.on && (s.scissor.w <= 0 || s.scissor.h <= 0)) return;
  if (invisible) return;
  drawSelfAndChildren(o, s);
}

void DisplayWalker::drawSelfAndChildren(const DisplayObject& o, const State& s) {
  // The callback runs before the object's own drawing and its children's, at its place in display
  // order.
  if (o.renderCallback()) runCallback_(o);
  if (const Graphics* g = o.drawnGraphics()) {
    Rectangle b;
    // Culled against the target and scissor in world space before any vertex is written.
    if (g->bounds(b) && !outside(s.world, b, s.scissor)) emitMesh(g->mesh(), transformBounds(s.world, b), s);
  }
  if (const Bitmap* bm = o.drawnBitmap()) emitBitmap(bm->bitmapData(), bm->smoothing(), bm->pixelSnapping(), s);
  if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o)) {
    // By index with a held reference: a callback may change the list.
    for (size_t i = 0; i < c->children().size(); ++i) {
      DisplayObjectPtr child = c->children()[i];
      visit(*child, s);
    }
  }
}

bool DisplayWalker::outside(const Matrix& m, const Rectangle& local, const ScissorBox& sc) const {
  Rectangle b = transformBounds(m, local);
  // Touching an edge counts as outside: a box ending at x = 0 covers no pixel.
  if (b.right() <= 0 || b.bottom() <= 0 || b.x >= target_.width || b.y >= target_.height) return true;
  if (sc.on && (b.right() <= sc.x || b.bottom() <= sc.y || b.x >= sc.x + sc.w || b.y >= sc.y + sc.h)) return true;
  return false;
}

// Extends the last command when texture, page, blend, filtering, repeat, colour kind, scissor and,
// for a matrix colour, the matrix all match and its indices end where the new ones start; its
// bounds then grow. Target-reading blends always get a command of their own. Otherwise a new
// command starts at the current index count with no indices, and the caller adds its count. The
// reference holds only until the next command is pushed.
DrawCommand& DisplayWalker::commandFor(const BitmapDataPtr& tex, int32_t page, BlendMode blend, bool smooth,
                                       bool repeat, const State& s, bool simple, const Rectangle& bounds) {
  auto& cmds = list_.commands;
  if (!cmds.empty()) {
    DrawCommand& last = cmds.back();
    if (last.texture == tex && last.page == page && last.blend == blend && last.smooth == smooth &&
        last.repeat == repeat && last.simple == simple && last.scissor == s.scissor && !readsTarget(blend) &&
        last.firstIndex + last.indexCount == list_.indices.size() && (simple || sameMatrix(last, s.color))) {
      last.x0 = std::min(last.x0, static_cast<float>(bounds.x));
      last.y0 = std::min(last.y0, static_cast<float>(bounds.y));
      last.x1 = std::max(last.x1, static_cast<float>(bounds.right()));
      last.y1 = std::max(last.y1, static_cast<float>(bounds.bottom()));
      return last;
    }
  }
  DrawCommand c;
  c.texture = tex;
  c.page = page;
  c.blend = blend;
  c.smooth = smooth;
  c.repeat = repeat;
  c.simple = simple;
  if (!simple) {
    for (int col = 0; col < 4; ++col)
      for (int row = 0; row < 4; ++row) c.mat[col * 4 + row] = static_cast<float>(s.color.m[row][col]);
    for (int i = 0; i < 4; ++i) c.off[i] = static_cast<float>(s.color.o[i]);
  }
  c.scissor = s.scissor;
  c.firstIndex = static_cast<uint32_t>(list_.indices.size());
  c.x0 = static_cast<float>(bounds.x);
  c.y0 = static_cast<float>(bounds.y);
  c.x1 = static_cast<float>(bounds.right());
  c.y1 = static_cast<float>(bounds.bottom());
  cmds.push_back(std::move(c));
  return cmds.back();
}

int32_t DisplayWalker::pageOf(const BitmapDataPtr& image, AtlasPlace& place) {
  bool upload = false;
  // No atlas, no image or no room: the image is drawn from its own texture.
  if (!atlas_ || !image || !atlas_->place(*image, place, upload)) return -1;
  if (upload) list_.uploads.push_back(image);
  return place.page;
}

int32_t DisplayWalker::pageForSolid(BlendMode blend, bool simple, const State& s) const {
  if (!atlas_ || list_.commands.empty()) return -1;
  const DrawCommand& last = list_.commands.back();
  // Only where the colour would join that command anyway, but for its texture.
  if (last.page < 0 || last.blend != blend || last.simple != simple || !(last.scissor == s.scissor)) return -1;
  return last.page;
}

bool DisplayWalker::fillsTarget(size_t at) const {
  if (at + 6 > list_.indices.size()) return false;
  const uint32_t* idx = list_.indices.data() + at;
  const MeshVertex* v = list_.vertices.data();
  // The bounding box of the six vertices, each of which must have alpha 255.
  float x0 = v[idx[0]].x, x1 = x0, y0 = v[idx[0]].y, y1 = y0;
  for (int i = 0; i < 6; ++i) {
    const MeshVertex& p = v[idx[i]];
    if (p.a != 255) return false;
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // The box must reach every edge of the target.
  if (x0 > 0 || y0 > 0 || x1 < static_cast<float>(target_.width) || y1 < static_cast<float>(target_.height))
    return false;
  // Every vertex on a corner of the rectangle (codes 0 to 3), each triangle on three
  // different corners, and the corners the two leave out opposite: then the two halves
  // of the rectangle meet on a diagonal and fill it.
  int missing[2];
  for (int t = 0; t < 2; ++t) {
    unsigned corners = 0;
    for (int i = 0; i < 3; ++i) {
      const MeshVertex& p = v[idx[t * 3 + i]];
      const bool right = p.x == x1, bottom = p.y == y1;
      if ((!right && p.x != x0) || (!bottom && p.y != y0)) return false;
      corners |= 1u << ((right ? 1 : 0) | (bottom ? 2 : 0));
    }
    // Corner codes are 0 top left, 1 top right, 2 bottom left, 3 bottom right: 0x7 misses 3, 0xB
    // misses 2, 0xD misses 1, 0xE misses 0. Triangles missing 3 and 0 give 3 ^ 0 = 3 and share the
    // diagonal from corner 1 to corner 2.
    if (corners == 0x7 || corners == 0xB || corners == 0xD || corners == 0xE)
      missing[t] = corners == 0x7 ? 3 : corners == 0xB ? 2 : corners == 0xD ? 1 : 0;
    else
      return false;
  }
  return (missing[0] ^ missing[1]) == 3;
}

void DisplayWalker::noteCover(size_t at, bool opaque, BlendMode blend, bool simple, const State& s) {
  // Only an opaque, normally blended quad whose colour is folded into its vertices hides what lies
  // under it.
  if (!opaque || blend != BlendMode::Normal || !simple) return;
  // A scissor that leaves any target edge uncovered would let earlier content show.
  if (s.scissor.on && (s.scissor.x > 0 || s.scissor.y > 0 || s.scissor.x + s.scissor.w < target_.width ||
                       s.scissor.y + s.scissor.h < target_.height))
    return;
  if (!fillsTarget(at)) return;
  // The quad has just joined the last command, so that command holds the cover.
  list_.coverCommand = static_cast<int32_t>(list_.commands.size()) - 1;
  list_.coverIndex = static_cast<uint32_t>(at);
}

void DisplayWalker::emitMesh(const GraphicsMesh& mesh, const Rectangle& worldBounds, const State& s) {
  if (mesh.empty()) return;
  const bool simple = s.color.isSimple();
  // Folding is needed only for a simple colour other than identity; a matrix colour stays in the
  // command and vertex colours pass through.
  const bool fold = simple && !s.color.isIdentity();
  const double fr = s.color.m[0][0], fg = s.color.m[1][1], fb = s.color.m[2][2], fa = s.color.m[3][3];
  const float a = static_cast<float>(s.world.a), b = static_cast<float>(s.world.b), c = static_cast<float>(s.world.c),
              d = static_cast<float>(s.world.d), tx = static_cast<float>(s.world.tx),
              ty = static_cast<float>(s.world.ty);
  auto& out = list_.vertices;
  // Mesh indices count from the mesh's first vertex, so each is shifted by base, the list's vertex
  // count before this mesh.
  const uint32_t base = static_cast<uint32_t>(out.size());
  const bool coverCandidate = worldBounds.x <= 0 && worldBounds.y <= 0 && worldBounds.right() >= target_.width &&
                              worldBounds.bottom() >= target_.height;
  out.resize(out.size() + mesh.vertices.size());
  MeshVertex* dst = out.data() + base;
  for (const MeshVertex& v : mesh.vertices) {
    *dst = v;
    // The affine transform x' = a x + c y + tx, y' = b x + d y + ty.
    dst->x = a * v.x + c * v.y + tx;
    dst->y = b * v.x + d * v.y + ty;
    if (fold) {
      dst->r = scaleByte(v.r, fr);
      dst->g = scaleByte(v.g, fg);
      dst->b = scaleByte(v.b, fb);
      dst->a = scaleByte(v.a, fa);
    }
    ++dst;
  }
  for (const MeshPart& p : mesh.parts) {
    if (p.indexCount == 0) continue;
    // A part's own blend replaces the inherited one unless it is Normal.
    BlendMode blend = p.blend != BlendMode::Normal ? p.blend : s.blend;
    AtlasPlace place;
    // Repeating textures are never taken from the atlas.
    int32_t page = p.atlasable && !p.repeat ? pageOf(p.texture, place) : -1;
    // page is reassigned only for a part without a texture; a textured part keeps pageOf's result.
    const bool solidOnPage = !p.texture && (page = pageForSolid(blend, simple, s)) >= 0;
    // A solid colour reads the same white smoothed or not: it takes the page's filter.
    const bool smooth = solidOnPage ? list_.commands.back().smooth : p.smooth || forceSmooth_;
    DrawCommand& cmd =
        commandFor(page >= 0 ? nullptr : p.texture, page, blend, smooth, p.repeat, s, simple, worldBounds);
    size_t at = list_.indices.size();
    list_.indices.resize(at + p.indexCount);
    uint32_t* idx = list_.indices.data() + at;
    const uint32_t* src = mesh.indices.data() + p.firstIndex;
    for (uint32_t i = 0; i < p.indexCount; ++i) idx[i] = src[i] + base;
    cmd.indexCount += p.indexCount;
    // A solid rectangle over the whole target (a scene's colour, a fade at its end).
    if (!p.texture && coverCandidate)
      for (uint32_t k = 0; k + 6 <= p.indexCount; k += 6) noteCover(at + k, true, blend, simple, s);
    if (page < 0) continue;
    const uint32_t lo = p.firstVertex, hi = p.firstVertex + p.vertexCount - 1;
    // Texture coordinates into the atlas page: the part's vertices (a range of their
    // own) move into the image's place, or a solid colour samples the page's white.
    MeshVertex* v = out.data() + base;
    if (solidOnPage) {
      const float white = atlas_->whiteU();
      for (uint32_t k = lo; k <= hi; ++k) v[k].u = v[k].v = white;
      continue;
    }
    const float size = static_cast<float>(atlas_->pageSize());
    // Maps image coordinates 0..1 into the place: on a 2048 page, a place at x 512 and width 256
    // gives su 0.125 and ou 0.25, so u 1 becomes 0.375.
    const float su = static_cast<float>(place.width) / size, sv = static_cast<float>(place.height) / size;
    const float ou = static_cast<float>(place.x) / size, ov = static_cast<float>(place.y) / size;
    for (uint32_t k = lo; k <= hi; ++k) {
      v[k].u = ou + v[k].u * su;
      v[k].v = ov + v[k].v * sv;
    }
  }
}

void DisplayWalker::emitBitmap(const BitmapDataPtr& bmp, bool smooth, PixelSnapping snap, const State& s) {
  if (!bmp || bmp->width() <= 0 || bmp->height() <= 0) return;
  Rectangle local(0, 0, bmp->width(), bmp->height());
  if (outside(s.world, local, s.scissor)) return;
  Matrix m(s.world.a, s.world.b, s.world.c, s.world.d, s.world.tx, s.world.ty);
  // Axis-aligned at scale 1 within 0.001, flips allowed.
  bool unscaled = std::abs(std::abs(m.a) - 1) < 0.001 && std::abs(std::abs(m.d) - 1) < 0.001 && m.b == 0 && m.c == 0;
  // Auto snaps only such unscaled bitmaps, rounding the translation to whole pixels.
  if (snap == PixelSnapping::Always || (snap == PixelSnapping::Auto && unscaled)) {
    m.tx = std::round(m.tx);
    m.ty = std::round(m.ty);
  }
  const bool simple = s.color.isSimple();
  uint8_t r = 255, g = 255, b = 255, a = 255;
  // A simple colour becomes the quad's vertex colour, e.g. alpha factor 0.5 gives lround(127.5) =
  // 128; otherwise the vertices stay white and the command's matrix applies.
  if (simple) {
    r = scaleByte(255, s.color.m[0][0]);
    g = scaleByte(255, s.color.m[1][1]);
    b = scaleByte(255, s.color.m[2][2]);
    a = scaleByte(255, s.color.m[3][3]);
  }
  Rectangle bounds = transformBounds(m, local);
  AtlasPlace place;
  const int32_t page = pageOf(bmp, place);
  DrawCommand& cmd =
      commandFor(page >= 0 ? nullptr : bmp, page, s.blend, smooth || forceSmooth_, false, s, simple, bounds);
  const uint32_t base = static_cast<uint32_t>(list_.vertices.size());
  const double w = bmp->width(), h = bmp->height();
  const double xs[4] = {0, w, w, 0}, ys[4] = {0, 0, h, h};
  // Without a page the whole texture is sampled; with one, only the image's place on the page.
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (page >= 0) {
    const float size = static_cast<float>(atlas_->pageSize());
    u0 = static_cast<float>(place.x) / size, v0 = static_cast<float>(place.y) / size;
    u1 = static_cast<float>(place.x + place.width) / size, v1 = static_cast<float>(place.y + place.height) / size;
  }
  const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
  for (int i = 0; i < 4; ++i) {
    double px, py;
    // Corners in the order top left, top right, bottom right, bottom left of the image.
    m.transform(xs[i], ys[i], px, py);
    list_.vertices.push_back(MeshVertex{static_cast<float>(px), static_cast<float>(py), us[i], vs[i], r, g, b, a});
  }
  const size_t at = list_.indices.size();
  // Two triangles split on the diagonal from corner 0 to corner 2.
  for (uint32_t q : {0u, 1u, 2u, 0u, 2u, 3u}) list_.indices.push_back(base + q);
  cmd.indexCount += 6;
  // fillsTarget also needs vertex alpha 255, so a bitmap faded by its colour never becomes the
  // cover.
  if (bounds.x <= 0 && bounds.y <= 0 && bounds.right() >= target_.width && bounds.bottom() >= target_.height)
    // An image not decoded yet is decoded with the frame's others before submission,
    // not here: it covers from its next frame on.
    noteCover(at, !bmp->decodePending() && bmp->opaque(), s.blend, simple, s);
}

}  // namespace platform::gl
