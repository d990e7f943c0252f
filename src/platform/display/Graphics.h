#pragma once
// Retained vector drawing of a sprite or shape: fills (solid colour with alpha, a
// bitmap, or a linear gradient), outlines, rectangles, rounded rectangles, circles,
// ellipses, move-to/line-to polygons (concave simple polygons are triangulated
// correctly) and batched tile drawing. Commands are turned into a triangle mesh in
// the object's local space as they are issued; the renderer only transforms it.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/BlendMode.h"
#include "platform/display/Tilesheet.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Rectangle.h"
#include "runtime/Reflect.h"

namespace platform {

// One vertex of the mesh: position, texture coordinate (0..1) and colour multipliers
// (unpremultiplied red, green, blue, alpha as bytes).
struct MeshVertex {
  float x, y, u, v;
  uint8_t r, g, b, a;
};

// A run of triangles drawn with one texture and blend. A null texture means a solid
// colour (the vertex colour alone). Normal blend means the object's own blend.
struct MeshPart {
  BitmapDataPtr texture;
  BlendMode blend = BlendMode::Normal;
  bool smooth = false;
  bool repeat = false;
  // Texture coordinates stay within the image (tiles): it may be drawn from an atlas.
  bool atlasable = false;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  // The vertices its indices use (filled in when the mesh is handed out).
  uint32_t firstVertex = 0;
  uint32_t vertexCount = 0;
};

struct GraphicsMesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // absolute indices into vertices
  std::vector<MeshPart> parts;
  bool empty() const { return indices.empty(); }
};

class Graphics : public rt::Object {
  RT_OBJECT(Graphics)
  Graphics() = default;

  void clear();
  // An outline of the thickness in pixels (0 draws one-pixel hairlines); a thickness
  // that is NaN or negative means no outline.
  void lineStyle(double thickness, uint32_t rgb = 0, double alpha = 1);
  void lineStyleNone() { lineStyle(-1); }
  void beginFill(uint32_t rgb, double alpha = 1);
  // The bitmap's pixel space is mapped into the shape by the matrix (identity: the
  // bitmap's corner at the local origin). Without repeat the edge pixels extend.
  void beginBitmapFill(const BitmapDataPtr& bitmap, const Matrix* matrix = nullptr, bool repeat = true,
                       bool smooth = false);
  // A linear gradient along the x axis of the gradient box (-819.2..819.2) mapped by
  // the matrix; colours are RGB, alphas 0..1 (clamped), ratios 0..255. Outside the box
  // the end colours continue.
  void beginGradientFill(const std::vector<uint32_t>& colors, const std::vector<double>& alphas,
                         const std::vector<double>& ratios, const Matrix& matrix);
  // The matrix that maps the gradient box to a width by height box at (tx, ty),
  // turned by the rotation (radians; pi/2 runs the gradient from top to bottom).
  static Matrix createGradientBox(double width, double height, double rotation = 0, double tx = 0, double ty = 0);
  void endFill();

  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double controlX, double controlY, double anchorX, double anchorY);
  void drawRect(double x, double y, double w, double h);
  // Corners are quarter ellipses ellipseWidth by ellipseHeight (height: the width when NaN).
  void drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight);
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double w, double h);

  // Draws tiles of the sheet. data holds one record per tile: x, y, tile index, then
  // the entries the flags select (scale, rotation in radians, red, green, blue
  // multipliers 0..1, alpha); count limits the entries used (-1: all). An alpha above
  // 1 is read as a colour word whose top byte is the opacity. Tiles with an unknown
  // index are skipped.
  void drawTiles(const TilesheetPtr& sheet, const std::vector<double>& data, bool smooth = false, int32_t flags = 0,
                 int32_t count = -1);

  // Local bounds of everything drawn; false when nothing is drawn.
  bool bounds(Rectangle& out) const;
  // The mesh for the renderer (an open fill is included as if ended now).
  const GraphicsMesh& mesh() const;
  // Changes with every command; lets the renderer cache per graphics.
  uint64_t version() const { return version_; }

 private:
  struct Pt {
    double x, y;
  };
  enum class FillKind { None, Solid, Bitmap };
  struct Fill {
    FillKind kind = FillKind::None;
    uint32_t rgb = 0;
    double alpha = 1;
    BitmapDataPtr bitmap;
    Matrix inverse;  // shape space to texture coordinates (0..1)
    bool repeat = false, smooth = false;
  };
  struct Line {
    bool on = false;
    double thickness = 0;
    uint32_t rgb = 0;
    double alpha = 1;
  };

  void closeFill() const;
  // Each part's range of vertices, from its indices.
  static void findVertexRanges(GraphicsMesh& m);
  void strokeSegment(const Pt& a, const Pt& b);
  void addClosedPath(const std::vector<Pt>& pts);
  void appendTriangles(const std::vector<Pt>& pts, const std::vector<uint32_t>& tris, const Fill& fill,
                       GraphicsMesh& target) const;
  MeshPart& partFor(GraphicsMesh& m, const BitmapDataPtr& tex, BlendMode blend, bool smooth, bool repeat,
                    bool atlasable = false) const;
  void grow(double x, double y, double pad = 0);
  void touch() { ++version_; }

  Fill fill_;
  Line line_;
  Pt pen_{0, 0};
  // The open fill's subpaths and the outlines drawn while it is open (they go on top
  // of the fill when it closes).
  mutable std::vector<std::vector<Pt>> pendingPaths_;
  mutable std::vector<MeshVertex> pendingStrokeVerts_;
  mutable std::vector<uint32_t> pendingStrokeIdx_;
  mutable GraphicsMesh mesh_;
  mutable GraphicsMesh scratch_;
  mutable uint64_t rangesVersion_ = ~uint64_t{0};
  bool hasBounds_ = false;
  double minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
  uint64_t version_ = 0;
};

using GraphicsPtr = std::shared_ptr<Graphics>;

}  // namespace platform
