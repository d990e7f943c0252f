/*
 * Implements the display node's transform and tree queries. The scale and rotation setters rebuild
 * only the linear part of matrix_, while setMatrix stores a matrix as given and reads scale and
 * rotation back from it. Bounds, size and point conversion start from localContentBounds (which a
 * subclass overrides), or from the scroll rectangle when one is set, and map it through matrix_ or
 * through concatenatedMatrix, which walks parent_ up to the root. Event dispatch runs this
 * object's listeners, then its ancestors' when the event bubbles.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace platform {

// Properties with a null setter (parent, stage) are read-only by name; name and blend mode go
// through the string wrappers below.
RT_REFLECT(DisplayObject, "platform.display.DisplayObject", EventDispatcher) {
  c.property("x", &DisplayObject::x, &DisplayObject::setX).property("y", &DisplayObject::y, &DisplayObject::setY);
  c.property("scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX);
  c.property("scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY);
  c.property("rotation", &DisplayObject::rotation, &DisplayObject::setRotation);
  c.property("alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
  c.property("visible", &DisplayObject::visible, &DisplayObject::setVisible);
  c.property("width", &DisplayObject::width, &DisplayObject::setWidth);
  c.property("height", &DisplayObject::height, &DisplayObject::setHeight);
  c.property("mouseEnabled", &DisplayObject::mouseEnabled, &DisplayObject::setMouseEnabled);
  c.property("name", &DisplayObject::nameValue, &DisplayObject::setNameValue);
  c.property("blendMode", &DisplayObject::blendModeValue, &DisplayObject::setBlendModeValue);
  c.property("parent", &DisplayObject::parentPtr, nullptr);
  c.property("stage", &DisplayObject::stagePtr, nullptr);
}

DisplayObject::~DisplayObject() = default;

std::string DisplayObject::nameValue() const { return name_; }
void DisplayObject::setNameValue(const std::string& n) { name_ = n; }
std::string DisplayObject::blendModeValue() const { return blendModeText(blendMode_); }
void DisplayObject::setBlendModeValue(const std::string& n) {
  // A name that blendModeFromName does not recognise leaves the current mode unchanged.
  if (auto m = blendModeFromName(n)) blendMode_ = *m;
}

void DisplayObject::setScaleX(double v) {
  scaleX_ = v;
  rebuildLinear();
}

void DisplayObject::setScaleY(double v) {
  scaleY_ = v;
  rebuildLinear();
}

void DisplayObject::setRotation(double degrees) {
  // std::fmod keeps the argument's sign, so one correction is enough: 270 gives -90, -190 gives
  // 170, and 540 gives 180, which stays because only values beyond ±180 are moved.
  double r = std::fmod(degrees, 360.0);
  if (r > 180)
    r -= 360;
  else if (r < -180)
    r += 360;
  rotation_ = r;
  rebuildLinear();
}

// Rewrites only a, b, c and d; tx and ty stay, and any skew from an assigned matrix is lost.
// Rotation 90 with scaleX 2 and scaleY 1 gives a 0, b 2, c -1, d 0.
void DisplayObject::rebuildLinear() {
  double rad = rotation_ * std::numbers::pi / 180.0;
  double cs = std::cos(rad), sn = std::sin(rad);
  // Exact values at the right angles keep pixel tests free of rounding noise.
  if (rotation_ == 0 || rotation_ == 180 || rotation_ == -180) sn = 0;
  if (rotation_ == 90 || rotation_ == -90) cs = 0;
  matrix_.a = cs * scaleX_;
  matrix_.b = sn * scaleX_;
  matrix_.c = -sn * scaleY_;
  matrix_.d = cs * scaleY_;
}

void DisplayObject::setMatrix(const Matrix& m) {
  matrix_.a = m.a;
  matrix_.b = m.b;
  matrix_.c = m.c;
  matrix_.d = m.d;
  matrix_.tx = m.tx;
  matrix_.ty = m.ty;
  // Each scale is the length of a basis column; a negative determinant (a mirror) goes on the y
  // scale, so (1, 0, 0, -1) reads back as scaleX 1, scaleY -1, rotation 0.
  scaleX_ = std::sqrt(m.a * m.a + m.b * m.b);
  scaleY_ = std::sqrt(m.c * m.c + m.d * m.d);
  if (m.a * m.d - m.b * m.c < 0) scaleY_ = -scaleY_;
  // A zero first column has no direction, so rotation is 0; the angle is not snapped, so a later
  // rebuildLinear uses it as computed.
  rotation_ = (m.a == 0 && m.b == 0) ? 0 : std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m(matrix_.a, matrix_.b, matrix_.c, matrix_.d, matrix_.tx, matrix_.ty);
  // Each ancestor applies its scroll offset, then its own matrix: a child at x 10, in an unscaled
  // parent at x 100 whose scroll rectangle starts at x 5, ends at 105.
  for (const DisplayObject* p = parent_; p; p = p->parent_) {
    if (p->scrollRect_) m.translate(-p->scrollRect_->x, -p->scrollRect_->y);
    m.concat(p->matrix_);
  }
  return m;
}

// All four corners are mapped because a rotation or skew can make any of them the extreme.
Rectangle transformBounds(const Matrix& m, const Rectangle& r) {
  double xs[4], ys[4];
  m.transform(r.x, r.y, xs[0], ys[0]);
  m.transform(r.x + r.width, r.y, xs[1], ys[1]);
  m.transform(r.x + r.width, r.y + r.height, xs[2], ys[2]);
  m.transform(r.x, r.y + r.height, xs[3], ys[3]);
  double x0 = *std::min_element(xs, xs + 4), x1 = *std::max_element(xs, xs + 4);
  double y0 = *std::min_element(ys, ys + 4), y1 = *std::max_element(ys, ys + 4);
  return Rectangle(x0, y0, x1 - x0, y1 - y0);
}

bool DisplayObject::localContentBounds(Rectangle&) const { return false; }

// A null targetSpace gives root-space bounds, as no inverse is applied. A scroll rectangle
// replaces the content's own bounds.
Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  Rectangle local;
  if (scrollRect_) {
    local = Rectangle(0, 0, scrollRect_->width, scrollRect_->height);
  } else if (!localContentBounds(local)) {
    Matrix m = concatenatedMatrix();
    if (targetSpace) {
      Matrix inv = targetSpace->concatenatedMatrix();
      inv.invert();
      m.concat(inv);
    }
    return Rectangle(m.tx, m.ty, 0, 0);
  }
  if (targetSpace == this) return local;
  Matrix m = concatenatedMatrix();
  if (targetSpace) {
    Matrix inv = targetSpace->concatenatedMatrix();
    inv.invert();
    m.concat(inv);
  }
  return transformBounds(m, local);
}

// Uses matrix_ alone, so the size is in the parent's space; no content and no scroll rectangle
// give 0.
double DisplayObject::width() const {
  Rectangle local;
  if (scrollRect_)
    local = Rectangle(0, 0, scrollRect_->width, scrollRect_->height);
  else if (!localContentBounds(local))
    return 0;
  return transformBounds(matrix_, local).width;
}

double DisplayObject::height() const {
  Rectangle local;
  if (scrollRect_)
    local = Rectangle(0, 0, scrollRect_->width, scrollRect_->height);
  else if (!localContentBounds(local))
    return 0;
  return transformBounds(matrix_, local).height;
}

// Scales against the untransformed local width: content 50 wide set to width 100 gets scaleX 2.
// Empty content or a local width of zero or less changes nothing.
void DisplayObject::setWidth(double w) {
  Rectangle local;
  if (scrollRect_)
    local = Rectangle(0, 0, scrollRect_->width, scrollRect_->height);
  else if (!localContentBounds(local))
    return;
  if (local.width <= 0) return;
  setScaleX(w / local.width);
}

void DisplayObject::setHeight(double h) {
  Rectangle local;
  if (scrollRect_)
    local = Rectangle(0, 0, scrollRect_->width, scrollRect_->height);
  else if (!localContentBounds(local))
    return;
  if (local.height <= 0) return;
  setScaleY(h / local.height);
}

Point DisplayObject::localToGlobal(const Point& p) const {
  Matrix m = concatenatedMatrix();
  Point out;
  m.transform(p.x, p.y, out.x, out.y);
  return out;
}

Point DisplayObject::globalToLocal(const Point& p) const {
  Matrix m = concatenatedMatrix();
  m.invert();
  Point out;
  m.transform(p.x, p.y, out.x, out.y);
  return out;
}

// A box test on root-space bounds, so the empty corners of a rotated object's bounding box also
// hit.
bool DisplayObject::hitTestPoint(double stageX, double stageY) const {
  Rectangle b = getBounds(nullptr);
  return b.contains(stageX, stageY);
}

std::shared_ptr<DisplayObjectContainer> DisplayObject::parentPtr() const {
  if (!parent_) return nullptr;
  return std::static_pointer_cast<DisplayObjectContainer>(parent_->weak_from_this().lock());
}

// Null unless the root of the tree is a Stage.
Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

std::shared_ptr<Stage> DisplayObject::stagePtr() const {
  Stage* s = stage();
  return s ? std::static_pointer_cast<Stage>(s->weak_from_this().lock()) : nullptr;
}

bool DisplayObject::dispatchEvent(const EventPtr& event) {
  if (!event) return false;
  event->target = weak_from_this();
  // The ancestors are fixed before any listener runs, as listeners may move objects.
  std::vector<std::shared_ptr<rt::Object>> path;
  if (event->bubbles)
    for (DisplayObject* p = parent_; p; p = p->parent_) path.push_back(p->weak_from_this().lock());
  invokeListeners(event);
  for (auto& o : path) {
    if (event->propagationStopped) break;
    // An ancestor whose weak_from_this locks to null is skipped here.
    if (auto* d = dynamic_cast<DisplayObject*>(o.get())) d->invokeListeners(event);
  }
  return !event->defaultPrevented;
}

}  // namespace platform
