#pragma once
// A node of the display tree: position, scale, rotation (degrees) or an assigned
// matrix, alpha, visibility, blend mode, colour transform, a colour-matrix filter,
// a scroll rectangle, and an optional render callback that runs at the object's
// place in display order (for GL drawing of its own). Fields that scripts and the
// tween facility read and write by name (x, y, scaleX, scaleY, rotation, alpha,
// visible, width, height, name, ...) are reflected.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/BlendMode.h"
#include "platform/display/ColorMatrix.h"
#include "platform/display/ColorTransform.h"
#include "platform/events/EventDispatcher.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rectangle.h"

namespace platform {

class DisplayObjectContainer;
class Stage;
class Graphics;
class Bitmap;

// The view passed to render callbacks: the size of the frame being drawn in pixels,
// and whether it is drawn into a bitmap rather than for the window.
struct RenderView {
  int width = 0;
  int height = 0;
  bool intoBitmap = false;
};
using RenderCallback = std::function<void(const RenderView&)>;

class DisplayObject : public EventDispatcher {
  RT_OBJECT(DisplayObject)
  DisplayObject() = default;
  ~DisplayObject() override;

  double x() const { return matrix_.tx; }
  double y() const { return matrix_.ty; }
  void setX(double v) { matrix_.tx = v; }
  void setY(double v) { matrix_.ty = v; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v);
  void setScaleY(double v);
  // Degrees, clockwise; read back normalised to -180..180.
  double rotation() const { return rotation_; }
  void setRotation(double degrees);
  double alpha() const { return alpha_; }
  void setAlpha(double v) { alpha_ = v; }
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // The local transform. Assigning a matrix keeps it exactly (skew included); scale
  // and rotation are read back from it.
  const Matrix& matrix() const { return matrix_; }
  void setMatrix(const Matrix& m);
  // The transform from this object's space to the stage (or to the root).
  Matrix concatenatedMatrix() const;

  // Size of the content's bounds in the parent's space; setting one changes the scale.
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);
  // Bounds of the content in the space of another object (null: this object's own).
  Rectangle getBounds(const DisplayObject* targetSpace) const;
  Point localToGlobal(const Point& p) const;
  Point globalToLocal(const Point& p) const;
  // Whether the stage point lies inside the bounds of this object's content.
  bool hitTestPoint(double stageX, double stageY) const;

  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode m) { blendMode_ = m; }
  const ColorTransform& colorTransform() const { return colorTransform_; }
  void setColorTransform(const ColorTransform& ct) { colorTransform_ = ct; }
  const std::optional<ColorMatrix>& colorMatrixFilter() const { return colorMatrix_; }
  void setColorMatrixFilter(std::optional<ColorMatrix> f) { colorMatrix_ = std::move(f); }
  void clearFilters() { colorMatrix_.reset(); }

  // The scroll rectangle: the content is clipped to it and moved so that its corner
  // is at this object's origin. Clipping uses the rectangle's bounding box on the
  // target, which is exact unless the object is rotated or skewed.
  const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
  void setScrollRect(const Rectangle& r) { scrollRect_ = r; }
  void clearScrollRect() { scrollRect_.reset(); }

  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }

  const RenderCallback& renderCallback() const { return renderCallback_; }
  void setRenderCallback(RenderCallback cb) { renderCallback_ = std::move(cb); }

  DisplayObjectContainer* parent() const { return parent_; }
  std::shared_ptr<DisplayObjectContainer> parentPtr() const;
  Stage* stage() const;
  std::shared_ptr<Stage> stagePtr() const;

  // Bubbling events also run the listeners of every ancestor, nearest first.
  bool dispatchEvent(const EventPtr& event) override;

  // What the renderer draws for this object itself (children are the container's).
  virtual const Graphics* drawnGraphics() const { return nullptr; }
  virtual const Bitmap* drawnBitmap() const { return nullptr; }

  // By-name access to the name and blend mode (the mode's text form).
  std::string nameValue() const;
  void setNameValue(const std::string& n);
  std::string blendModeValue() const;
  void setBlendModeValue(const std::string& n);

 protected:
  // Bounds of this object's own content and children in its local space; false when empty.
  virtual bool localContentBounds(Rectangle& out) const;

 private:
  friend class DisplayObjectContainer;
  void rebuildLinear();

  Matrix matrix_;
  double scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  double alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  BlendMode blendMode_ = BlendMode::Normal;
  std::string name_;
  ColorTransform colorTransform_;
  std::optional<ColorMatrix> colorMatrix_;
  std::optional<Rectangle> scrollRect_;
  RenderCallback renderCallback_;
  DisplayObjectContainer* parent_ = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// Axis-aligned bounds of a rectangle after a transform.
Rectangle transformBounds(const Matrix& m, const Rectangle& r);

}  // namespace platform
