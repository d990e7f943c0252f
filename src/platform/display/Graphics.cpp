/*
 * Turns drawing commands into one triangle mesh, split into parts that share a texture, blend mode
 * and sampling settings. While a fill is open, outlines collect in pendingPaths_ and stroke quads
 * in the pending stroke lists. closeFill, run through endFill, beginFill and drawTiles,
 * triangulates the outlines and then appends the strokes, so outlines lie above their fill; with
 * no fill open, strokes go straight into mesh_. Tiles are written directly as textured quads, grow
 * keeps a box around everything drawn, and mesh() returns the mesh with per-part vertex ranges,
 * showing an open fill without closing it.
 */
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/Triangulator.h"
#include "runtime/Arguments.h"

namespace platform {

RT_REFLECT(Graphics, "platform.display.Graphics", rt::Object) {
  c.method("clear", &Graphics::clear).method("endFill", &Graphics::endFill);
  // A null thickness becomes NaN, which turns lines off; alpha is 1 when fewer than three
  // arguments are given.
  c.rawMethod("lineStyle", [](Graphics& g, rt::Args a) {
    const rt::Value& t = rt::argAt(a, 0);
    double alpha = a.size() > 2 ? a[2].toFloat() : 1.0;
    g.lineStyle(t.isNull() ? NAN : t.toFloat(), static_cast<uint32_t>(rt::argAt(a, 1).toInt()), alpha);
    return rt::Value();
  });
  c.rawMethod("beginFill", [](Graphics& g, rt::Args a) {
    g.beginFill(static_cast<uint32_t>(rt::argAt(a, 0).toInt()), a.size() > 1 ? a[1].toFloat() : 1.0);
    return rt::Value();
  });
  c.method("moveTo", &Graphics::moveTo).method("lineTo", &Graphics::lineTo).method("curveTo", &Graphics::curveTo);
  c.method("drawRect", &Graphics::drawRect).method("drawCircle", &Graphics::drawCircle);
  c.method("drawEllipse", &Graphics::drawEllipse);
  c.rawMethod("drawRoundRect", [](Graphics& g, rt::Args a) {
    auto n = [&](size_t i) { return rt::argAt(a, i).toFloat(); };
    // A missing or null sixth argument becomes NaN, so the corner height follows the width.
    g.drawRoundRect(n(0), n(1), n(2), n(3), n(4), a.size() > 5 && !a[5].isNull() ? n(5) : NAN);
    return rt::Value();
  });
}

namespace {

// Maps 0..1 to a byte with rounding: 0.5 gives 128.
uint8_t unit(double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

// Segments for an arc of the radius (in local units) spanning the angle. An angle of
// many turns (or not a number) cannot ask for more than a bounded count.
int arcSegments(double radius, double angle) {
  constexpr double kMost = 8192;
  // About one segment per 3 units of circumference, 16 to 512 for a full turn: radius 10 gives
  // ceil(20.94) = 21, and a quarter turn of it ceil(5.25) = 6.
  double full = std::clamp(std::ceil(std::abs(radius) * 2 * std::numbers::pi / 3.0), 16.0, 512.0);
  double n = std::ceil(full * angle / (2 * std::numbers::pi));
  // Written negated so that NaN also yields 2.
  if (!(n > 2)) return 2;
  return static_cast<int>(std::min(n, kMost));
}

}  // namespace

void Graphics::clear() {
  // Styles and pen are reset along with the drawing.
  fill_ = Fill{};
  line_ = Line{};
  pen_ = {0, 0};
  pendingPaths_.clear();
  pendingStrokeVerts_.clear();
  pendingStrokeIdx_.clear();
  // Emptied, not freed: a graphics drawn anew every frame keeps its storage.
  mesh_.vertices.clear();
  mesh_.indices.clear();
  mesh_.parts.clear();
  hasBounds_ = false;
  touch();
}

void Graphics::lineStyle(double thickness, uint32_t rgb, double alpha) {
  // NaN or a negative thickness turns lines off; any other value is raised to at least 1, so
  // thickness 0 draws 1-unit lines.
  line_.on = !(std::isnan(thickness) || thickness < 0);
  line_.thickness = line_.on ? std::max(thickness, 1.0) : 0;
  line_.rgb = rgb & 0xFFFFFF;
  line_.alpha = std::clamp(alpha, 0.0, 1.0);
}

void Graphics::beginFill(uint32_t rgb, double alpha) {
  // Closes any open fill first, so its shapes keep the previous colour.
  endFill();
  fill_.kind = FillKind::Solid;
  fill_.rgb = rgb & 0xFFFFFF;
  fill_.alpha = std::clamp(alpha, 0.0, 1.0);
  fill_.bitmap.reset();
}

void Graphics::beginBitmapFill(const BitmapDataPtr& bitmap, const Matrix* matrix, bool repeat, bool smooth) {
  endFill();
  // An unusable bitmap leaves no fill open, so the following lines only stroke.
  if (!bitmap || bitmap->width() <= 0 || bitmap->height() <= 0) return;
  fill_.kind = FillKind::Bitmap;
  fill_.bitmap = bitmap;
  fill_.alpha = 1;
  fill_.rgb = 0xFFFFFF;
  fill_.repeat = repeat;
  fill_.smooth = smooth;
  // The inverse maps a local point into texture units: with no matrix and a 64-wide bitmap, local
  // x 32 gives u 0.5. White at full alpha leaves the texture untinted.
  Matrix inv = matrix ? Matrix(matrix->a, matrix->b, matrix->c, matrix->d, matrix->tx, matrix->ty) : Matrix();
  inv.invert();
  inv.scale(1.0 / bitmap->width(), 1.0 / bitmap->height());
  fill_.inverse = inv;
}

Matrix Graphics::createGradientBox(double width, double height, double rotation, double tx, double ty) {
  double cs = std::cos(rotation), sn = std::sin(rotation);
  // The gradient's own space spans 1638.4 units, so scaling by width / 1638.4 fits it to the box,
  // centred on the box's middle; rotation is in radians.
  return Matrix(cs * width / 1638.4, sn * height / 1638.4, -sn * width / 1638.4, cs * height / 1638.4, tx + width / 2,
                ty + height / 2);
}

void Graphics::beginGradientFill(const std::vector<uint32_t>& colors, const std::vector<double>& alphas,
                                 const std::vector<double>& ratios, const Matrix& matrix) {
  endFill();
  // Only as many stops as the shortest list are used; with none, no fill is open.
  size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
  if (n == 0) return;
  // The gradient becomes a 256 by 1 ramp used as a clamped, smoothed bitmap fill.
  auto ramp = BitmapData::create(256, 1, true, 0);
  auto& px = ramp->mutablePixels();
  for (int i = 0; i < 256; ++i) {
    size_t k = 0;
    while (k + 1 < n && ratios[k + 1] <= i) ++k;
    double t = 0;
    size_t k2 = k;
    // Before the first stop, after the last, or between equal ratios, stop k's colour is used
    // unchanged. With red at 0 and blue at 255, i 51 gives t 0.2 and a red channel of 255 - 255 *
    // 0.2 = 204.
    if (i >= ratios[0] && k + 1 < n && ratios[k + 1] > ratios[k]) {
      k2 = k + 1;
      t = (i - ratios[k]) / (ratios[k + 1] - ratios[k]);
    }
    auto ch = [&](int shift) {
      double a = (colors[k] >> shift) & 255, b = (colors[k2] >> shift) & 255;
      return static_cast<uint32_t>(std::lround(a + (b - a) * t));
    };
    double a0 = std::clamp(alphas[k], 0.0, 1.0), a1 = std::clamp(alphas[k2], 0.0, 1.0);
    uint32_t a = static_cast<uint32_t>(std::lround((a0 + (a1 - a0) * t) * 255));
    px[static_cast<size_t>(i)] = a << 24 | ch(16) << 16 | ch(8) << 8 | ch(0);
  }
  // The pixels were written directly, so the ramp is marked changed.
  ramp->markDirty();
  fill_.kind = FillKind::Bitmap;
  fill_.bitmap = ramp;
  fill_.alpha = 1;
  fill_.rgb = 0xFFFFFF;
  fill_.repeat = false;
  fill_.smooth = true;
  Matrix inv(matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty);
  inv.invert();
  // After inversion, the span -819.2..819.2 is shifted and scaled to u 0..1, while the zero y
  // scale and the 0.5 shift hold v at the centre of the ramp's single row.
  inv.translate(819.2, 0);
  inv.scale(1.0 / 1638.4, 0);
  inv.translate(0, 0.5);
  fill_.inverse = inv;
}

void Graphics::endFill() {
  // The line style survives; only the fill is reset.
  closeFill();
  fill_ = Fill{};
}

void Graphics::grow(double x, double y, double pad) {
  // The first point starts the box; pad widens it on every side.
  if (!hasBounds_) {
    minX_ = x - pad, minY_ = y - pad, maxX_ = x + pad, maxY_ = y + pad;
    hasBounds_ = true;
    return;
  }
  minX_ = std::min(minX_, x - pad), minY_ = std::min(minY_, y - pad);
  maxX_ = std::max(maxX_, x + pad), maxY_ = std::max(maxY_, y + pad);
}

bool Graphics::bounds(Rectangle& out) const {
  if (!hasBounds_) return false;
  out = Rectangle(minX_, minY_, maxX_ - minX_, maxY_ - minY_);
  return true;
}

MeshPart& Graphics::partFor(GraphicsMesh& m, const BitmapDataPtr& tex, BlendMode blend, bool smooth, bool repeat,
                            bool atlasable) const {
  // A part is reused only when its state matches and it ends at the last index, since each part
  // covers one contiguous run of indices.
  if (!m.parts.empty()) {
    MeshPart& last = m.parts.back();
    if (last.texture == tex && last.blend == blend && last.smooth == smooth && last.repeat == repeat &&
        last.atlasable == atlasable && last.firstIndex + last.indexCount == m.indices.size())
      return last;
  }
  MeshPart p;
  p.texture = tex;
  p.blend = blend;
  p.smooth = smooth;
  p.repeat = repeat;
  p.atlasable = atlasable;
  p.firstIndex = static_cast<uint32_t>(m.indices.size());
  m.parts.push_back(p);
  return m.parts.back();
}

void Graphics::moveTo(double x, double y) {
  pen_ = {x, y};
  // During a fill, each moveTo starts a new outline; it does not grow the bounds.
  if (fill_.kind != FillKind::None) pendingPaths_.push_back({pen_});
  touch();
}

void Graphics::lineTo(double x, double y) {
  Pt to{x, y};
  if (fill_.kind != FillKind::None) {
    // A lineTo straight after beginFill starts the outline at the current pen.
    if (pendingPaths_.empty()) pendingPaths_.push_back({pen_});
    pendingPaths_.back().push_back(to);
    grow(x, y);
  }
  if (line_.on) strokeSegment(pen_, to);
  pen_ = to;
  touch();
}

void Graphics::curveTo(double cx, double cy, double ax, double ay) {
  Pt from = pen_;
  double len = std::hypot(cx - from.x, cy - from.y) + std::hypot(ax - cx, ay - cy);
  // One segment per 4 units of control-polygon length, 4 to 64: length 100 gives 25. Each point
  // goes through lineTo, so it fills and strokes alike and ends exactly on the anchor.
  int n = std::clamp(static_cast<int>(len / 4), 4, 64);
  for (int i = 1; i <= n; ++i) {
    double t = static_cast<double>(i) / n, u = 1 - t;
    lineTo(u * u * from.x + 2 * u * t * cx + t * t * ax, u * u * from.y + 2 * u * t * cy + t * t * ay);
  }
}

void Graphics::strokeSegment(const Pt& a, const Pt& b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len = std::hypot(dx, dy);
  // A zero-length segment, such as a lone dot, draws nothing.
  if (len == 0) return;
  double h = line_.thickness / 2;
  double ux = dx / len * h, uy = dy / len * h;  // along the segment
  // For thickness 2 along (0,0)-(10,0): h 1, u (1, 0) and n (0, 1), giving corners (-1,1), (11,1),
  // (11,-1), (-1,-1).
  double nx = -uy, ny = ux;                     // across it
  // Square ends half the thickness long, so that outlines meet fully at corners.
  Pt q[4] = {{a.x - ux + nx, a.y - uy + ny},
             {b.x + ux + nx, b.y + uy + ny},
             {b.x + ux - nx, b.y + uy - ny},
             {a.x - ux - nx, a.y - uy - ny}};
  uint8_t r = static_cast<uint8_t>(line_.rgb >> 16), g = static_cast<uint8_t>(line_.rgb >> 8),
          bl = static_cast<uint8_t>(line_.rgb), al = unit(line_.alpha);
  // While a fill is open the quad is held back, so that closeFill adds it after the fill's
  // triangles.
  bool pending = fill_.kind != FillKind::None;
  auto& verts = pending ? pendingStrokeVerts_ : mesh_.vertices;
  auto& idx = pending ? pendingStrokeIdx_ : mesh_.indices;
  if (!pending) partFor(mesh_, nullptr, BlendMode::Normal, false, false);
  uint32_t base = static_cast<uint32_t>(verts.size());
  for (auto& p : q) {
    verts.push_back(MeshVertex{static_cast<float>(p.x), static_cast<float>(p.y), 0, 0, r, g, bl, al});
    grow(p.x, p.y);
  }
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + i);
  // partFor returned the last part, so its count grows by the quad's six indices.
  if (!pending) mesh_.parts.back().indexCount += 6;
}

void Graphics::addClosedPath(const std::vector<Pt>& pts) {
  if (pts.empty()) return;
  // The outline becomes a separate polygon, and its points widen the bounds.
  if (fill_.kind != FillKind::None) {
    pendingPaths_.push_back(pts);
    for (auto& p : pts) grow(p.x, p.y);
  }
  // The stroke closes back to the first point, where the pen ends; a one-point path strokes
  // nothing.
  if (line_.on)
    for (size_t i = 0; i < pts.size(); ++i) strokeSegment(pts[i], pts[(i + 1) % pts.size()]);
  pen_ = pts.front();
  touch();
}

void Graphics::appendTriangles(const std::vector<Pt>& pts, const std::vector<uint32_t>& tris, const Fill& fill,
                               GraphicsMesh& m) const {
  // No triangles means no part is created.
  if (tris.empty()) return;
  bool textured = fill.kind == FillKind::Bitmap;
  MeshPart& part = partFor(m, textured ? fill.bitmap : nullptr, BlendMode::Normal, fill.smooth, fill.repeat);
  uint32_t base = static_cast<uint32_t>(m.vertices.size());
  uint8_t r = static_cast<uint8_t>(fill.rgb >> 16), g = static_cast<uint8_t>(fill.rgb >> 8),
          b = static_cast<uint8_t>(fill.rgb), a = unit(fill.alpha);
  for (auto& p : pts) {
    double u = 0, v = 0;
    // Only bitmap fills get texture coordinates, through fill.inverse; solid fills keep 0, 0.
    if (textured) fill.inverse.transform(p.x, p.y, u, v);
    m.vertices.push_back(MeshVertex{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(u),
                                    static_cast<float>(v), r, g, b, a});
  }
  // Triangle indices are local to pts, so they are shifted by the vertices already present.
  for (uint32_t i : tris) m.indices.push_back(base + i);
  part.indexCount += static_cast<uint32_t>(tris.size());
}

// Const because mesh() runs it; what it changes is the pending lists and mesh_.
void Graphics::closeFill() const {
  if (!pendingPaths_.empty() && fill_.kind != FillKind::None) {
    std::vector<Triangulator::Point> poly;
    std::vector<uint32_t> tris;
    std::vector<Pt> pts;
    for (auto& path : pendingPaths_) {
      // Paths of fewer than three points enclose nothing and are dropped; each other path is
      // triangulated on its own.
      if (path.size() < 3) continue;
      poly.clear();
      tris.clear();
      for (auto& p : path) poly.push_back({p.x, p.y});
      Triangulator::triangulate(poly, 0, tris);
      pts.assign(path.begin(), path.end());
      appendTriangles(pts, tris, fill_, mesh_);
    }
  }
  // Outlines are dropped even when no fill is open.
  pendingPaths_.clear();
  if (!pendingStrokeIdx_.empty()) {
    // Held strokes go in after the fill as untextured quads, their indices shifted past the
    // vertices already present.
    MeshPart& part = partFor(mesh_, nullptr, BlendMode::Normal, false, false);
    uint32_t base = static_cast<uint32_t>(mesh_.vertices.size());
    mesh_.vertices.insert(mesh_.vertices.end(), pendingStrokeVerts_.begin(), pendingStrokeVerts_.end());
    for (uint32_t i : pendingStrokeIdx_) mesh_.indices.push_back(base + i);
    part.indexCount += static_cast<uint32_t>(pendingStrokeIdx_.size());
  }
  pendingStrokeVerts_.clear();
  pendingStrokeIdx_.clear();
}

// Finds, per part, the lowest and highest vertex its indices use, so its vertices form one range;
// a part with no indices gets an empty range.
void Graphics::findVertexRanges(GraphicsMesh& m) {
  for (MeshPart& p : m.parts) {
    if (p.indexCount == 0) {
      p.firstVertex = p.vertexCount = 0;
      continue;
    }
    const uint32_t* idx = m.indices.data() + p.firstIndex;
    uint32_t lo = idx[0], hi = idx[0];
    for (uint32_t i = 1; i < p.indexCount; ++i) lo = std::min(lo, idx[i]), hi = std::max(hi, idx[i]);
    p.firstVertex = lo;
    p.vertexCount = hi - lo + 1;
  }
}

const GraphicsMesh& Graphics::mesh() const {
  // With nothing pending, mesh_ is final; ranges are recomputed only when version_ differs from
  // rangesVersion_.
  if (pendingPaths_.empty() && pendingStrokeIdx_.empty()) {
    if (rangesVersion_ != version_) {
      findVertexRanges(mesh_);
      rangesVersion_ = version_;
    }
    return mesh_;
  }
  // An open fill is shown as if ended now, without ending it: more lines may follow.
  scratch_ = mesh_;
  // After the copy and swap, closeFill works on the copy in mesh_; the second swap puts the closed
  // copy in scratch_ and the untouched mesh back in mesh_, and the saved pending lists are then
  // restored.
  std::swap(scratch_, mesh_);
  auto paths = pendingPaths_;
  auto sv = pendingStrokeVerts_;
  auto si = pendingStrokeIdx_;
  closeFill();
  std::swap(scratch_, mesh_);
  findVertexRanges(scratch_);
  pendingPaths_ = std::move(paths);
  pendingStrokeVerts_ = std::move(sv);
  pendingStrokeIdx_ = std::move(si);
  // The reference is to scratch_, which the next such call overwrites.
  return scratch_;
}

void Graphics::drawRect(double x, double y, double w, double h) {
  // A negative width or height only reverses the corner order.
  addClosedPath({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
  double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
  // The count follows the larger radius; n points make n edges once the path closes.
  int n = arcSegments(std::max(std::abs(rx), std::abs(ry)), 2 * std::numbers::pi);
  std::vector<Pt> pts;
  pts.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    double t = 2 * std::numbers::pi * i / n;
    pts.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
  addClosedPath(pts);
}

void Graphics::drawCircle(double x, double y, double radius) {
  drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
  if (std::isnan(eh)) eh = ew;
  // ew and eh are full corner widths, so each radius is half of one, capped at half the side: ew
  // 20 gives rx 10.
  double rx = std::clamp(ew / 2, 0.0, std::abs(w) / 2), ry = std::clamp(eh / 2, 0.0, std::abs(h) / 2);
  // A zero or negative radius draws a plain rectangle.
  if (rx <= 0 || ry <= 0) return drawRect(x, y, w, h);
  std::vector<Pt> pts;
  int n = arcSegments(std::max(rx, ry), std::numbers::pi / 2);
  // Corner centres clockwise from the top right, each arc a quarter turn.
  struct Corner {
    double cx, cy, start;
  } corners[4] = {{x + w - rx, y + ry, -std::numbers::pi / 2},
                  {x + w - rx, y + h - ry, 0},
                  {x + rx, y + h - ry, std::numbers::pi / 2},
                  {x + rx, y + ry, std::numbers::pi}};
  // Each corner adds n + 1 points, and straight edges join the corners: rx 10 gives n 6 and 28
  // points.
  for (auto& c : corners)
    for (int i = 0; i <= n; ++i) {
      double t = c.start + (std::numbers::pi / 2) * i / n;
      pts.push_back({c.cx + rx * std::cos(t), c.cy + ry * std::sin(t)});
    }
  addClosedPath(pts);
}

void Graphics::drawTiles(const TilesheetPtr& sheet, const std::vector<double>& data, bool smooth, int32_t flags,
                         int32_t count) {
  if (!sheet || !sheet->image() || sheet->image()->width() <= 0 || sheet->image()->height() <= 0) return;
  // Pending shapes enter the mesh first so tiles lie above them; the fill itself stays open.
  closeFill();
  const bool useScale = flags & Tilesheet::TILE_SCALE, useRot = flags & Tilesheet::TILE_ROTATION,
             useRgb = flags & Tilesheet::TILE_RGB, useAlpha = flags & Tilesheet::TILE_ALPHA;
  // A record is x, y and tile index, then scale, rotation, three colour factors and alpha as the
  // flags ask: scale plus alpha gives a stride of 5.
  const size_t stride = 3 + (useScale ? 1 : 0) + (useRot ? 1 : 0) + (useRgb ? 3 : 0) + (useAlpha ? 1 : 0);
  BlendMode blend = BlendMode::Normal;
  // One blend applies; add is checked first, then multiply, then screen.
  if (flags & Tilesheet::TILE_BLEND_ADD)
    blend = BlendMode::Add;
  else if (flags & Tilesheet::TILE_BLEND_MULTIPLY)
    blend = BlendMode::Multiply;
  else if (flags & Tilesheet::TILE_BLEND_SCREEN)
    blend = BlendMode::Screen;
  // count is in values, not tiles, and a negative count takes all of data: count 10 at stride 3
  // gives 3 records, and the last value is ignored.
  size_t total = count < 0 ? data.size() : std::min(data.size(), static_cast<size_t>(count));
  const double iw = 1.0 / sheet->image()->width(), ih = 1.0 / sheet->image()->height();

  // Called before the arrays grow, so the part's run still ends at the last index.
  MeshPart& part = partFor(mesh_, sheet->image(), blend, smooth, false, true);
  // Written through pointers into storage sized for every record; trimmed at the end
  // to the tiles actually drawn.
  const size_t records = total / stride;
  size_t vAt = mesh_.vertices.size(), iAt = mesh_.indices.size();
  mesh_.vertices.resize(vAt + records * 4);
  mesh_.indices.resize(iAt + records * 6);
  MeshVertex* vout = mesh_.vertices.data() + vAt;
  uint32_t* iout = mesh_.indices.data() + iAt;
  uint32_t base = static_cast<uint32_t>(vAt);
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (size_t i = 0; i + stride <= total; i += stride) {
    const double* d = data.data() + i;
    if (!(d[2] >= 0 && d[2] < sheet->tileCount())) continue;  // NaN fails too
    const Tilesheet::Tile* tile = sheet->tile(static_cast<int32_t>(d[2]));
    size_t k = 3;
    double s = useScale ? d[k++] : 1.0;
    double rot = useRot ? d[k++] : 0.0;
    double cr = 1, cg = 1, cb = 1, ca = 1;
    if (useRgb) cr = d[k], cg = d[k + 1], cb = d[k + 2], k += 3;
    if (useAlpha) {
      ca = d[k++];
      // An opacity given as a colour word keeps it in the top byte; a fraction a little
      // above 1 (text fading in past full opacity) is full opacity, not a word whose
      // top byte is 0.
      if (ca > 255)
        ca = static_cast<double>(static_cast<uint32_t>(std::min(ca, 4294967295.0)) >> 24) / 255.0;
      else
        ca = std::clamp(ca, 0.0, 1.0);
    }
    const Rectangle& r = tile->rect;
    double cs = s, sn = 0;
    // rot is in radians; the trig is skipped when there is no rotation.
    if (rot != 0) cs = std::cos(rot) * s, sn = std::sin(rot) * s;
    // Corners relative to the tile's centre point, scaled and rotated about it, then moved to the
    // record's x, y.
    const double lx[4] = {-tile->centerX, r.width - tile->centerX, r.width - tile->centerX, -tile->centerX};
    const double ly[4] = {-tile->centerY, -tile->centerY, r.height - tile->centerY, r.height - tile->centerY};
    // Within the image, so that a tile never samples what lies beside its image.
    auto unitF = [](double t) { return static_cast<float>(std::clamp(t, 0.0, 1.0)); };
    const float u0 = unitF(r.x * iw), v0 = unitF(r.y * ih);
    const float u1 = unitF((r.x + r.width) * iw), v1 = unitF((r.y + r.height) * ih);
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    // Colour factors 0..1 become bytes; with no colour flags, all four are 255.
    const uint8_t R = unit(cr), G = unit(cg), B = unit(cb), A = unit(ca);
    for (int c = 0; c < 4; ++c) {
      double px = d[0] + lx[c] * cs - ly[c] * sn;
      double py = d[1] + lx[c] * sn + ly[c] * cs;
      x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
      *vout++ = MeshVertex{static_cast<float>(px), static_cast<float>(py), us[c], vs[c], R, G, B, A};
    }
    iout[0] = base, iout[1] = base + 1, iout[2] = base + 2, iout[3] = base, iout[4] = base + 2, iout[5] = base + 3;
    iout += 6;
    base += 4;
  }
  // Records skipped for a bad tile index leave unused space, trimmed here.
  mesh_.vertices.resize(static_cast<size_t>(vout - mesh_.vertices.data()));
  mesh_.indices.resize(static_cast<size_t>(iout - mesh_.indices.data()));
  part.indexCount += static_cast<uint32_t>(mesh_.indices.size() - iAt);
  // x0 stays infinite when no tile was drawn, and then the bounds are left alone.
  if (x0 <= x1) {
    grow(x0, y0);
    grow(x1, y1);
  }
  touch();
}

}  // namespace platform
