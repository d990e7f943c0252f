/*
 * Keeps the ordered child list and each child's parent_ link, and sends tree events around every
 * change. addChildAt and removeChildAt send ADDED or REMOVED to the child and, when the container
 * is under a Stage, broadcast the stage event to the child's whole subtree. Because listeners run
 * in the middle of these steps, both re-read the list afterwards. Reordering changes only the
 * order and sends no events. localContentBounds joins the children's bounds for the size and
 * bounds queries of DisplayObject.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "runtime/Error.h"

namespace platform {

RT_REFLECT(DisplayObjectContainer, "platform.display.DisplayObjectContainer", DisplayObject) {
  c.method("addChild", &DisplayObjectContainer::addChild).method("addChildAt", &DisplayObjectContainer::addChildAt);
  c.method("removeChild", &DisplayObjectContainer::removeChild);
  c.method("removeChildAt", &DisplayObjectContainer::removeChildAt);
  c.method("removeChildren", &DisplayObjectContainer::removeChildren);
  c.method("getChildAt", &DisplayObjectContainer::getChildAt);
  c.method("getChildIndex", &DisplayObjectContainer::getChildIndex);
  c.method("setChildIndex", &DisplayObjectContainer::setChildIndex);
  c.method("swapChildren", &DisplayObjectContainer::swapChildren);
  c.method("swapChildrenAt", &DisplayObjectContainer::swapChildrenAt);
  c.property("numChildren", &DisplayObjectContainer::numChildren, nullptr);
  c.property("mouseChildren", &DisplayObjectContainer::mouseChildren, &DisplayObjectContainer::setMouseChildren);
}

namespace {

// The object and all its descendants, parents before children, fixed before any
// listener runs.
void collect(const DisplayObjectPtr& o, std::vector<DisplayObjectPtr>& out) {
  // Preorder; the shared pointers in out keep each object alive even if a listener detaches it
  // during the broadcast.
  out.push_back(o);
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(o.get()))
    for (auto& child : c->children()) collect(child, out);
}

}  // namespace

void DisplayObjectContainer::broadcastTo(const DisplayObjectPtr& root, const std::string& type) {
  if (!root) return;
  std::vector<DisplayObjectPtr> all;
  collect(root, all);
  for (auto& o : all) {
    // No event is made for an object with no listener for the type.
    if (!o->hasEventListener(type)) continue;
    o->dispatchEvent(Event::make(type));
  }
}

DisplayObjectContainer::~DisplayObjectContainer() {
  // Children can outlive the container through other owners, so their links are cleared; no events
  // are sent.
  for (auto& c : children_) c->parent_ = nullptr;
}

int32_t DisplayObjectContainer::indexOf(const DisplayObject* child) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int32_t>(i);
  return -1;
}

DisplayObjectPtr DisplayObjectContainer::addChild(const DisplayObjectPtr& child) {
  // A child already here counts itself, so it moves to the last index: of three children, the one
  // at 0 moves to 2.
  return addChildAt(child, numChildren() - (child && child->parent_ == this ? 1 : 0));
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(const DisplayObjectPtr& child, int32_t index) {
  if (!child) rt::throwText("addChildAt: the child is null");
  if (child.get() == this) rt::throwText("addChildAt: an object cannot be its own child");
  // Rejects a child that is an ancestor of this container, which would make a cycle.
  if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
      asContainer && asContainer->contains(this))
    rt::throwText("addChildAt: an object cannot be added to its own descendant");
  // Already a child: only the order changes, no events are sent, and the index must name an
  // existing slot.
  if (child->parent_ == this) {
    if (index < 0 || index >= numChildren()) rt::throwText("addChildAt: index out of range");
    setChildIndex(child, index);
    return child;
  }
  if (index < 0 || index > numChildren()) rt::throwText("addChildAt: index out of range");
  // An own reference keeps the object alive after it leaves its old parent, even when child refers
  // to an entry of that parent's list.
  DisplayObjectPtr keep = child;
  // The old parent sends REMOVED, and removedFromStage if it is staged, so a move between two
  // staged containers yields removedFromStage and then addedToStage.
  if (child->parent_) child->parent_->removeChild(child);
  // Removing from the old parent may have run listeners that changed this list.
  index = std::min(index, numChildren());
  children_.insert(children_.begin() + index, keep);
  // parent_ is set before ADDED is dispatched so that bubbling reaches the new ancestors.
  keep->parent_ = this;
  keep->dispatchEvent(Event::make(Event::ADDED, true));
  if (stage()) broadcastTo(keep, Event::ADDED_TO_STAGE);
  return keep;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) {
  int32_t i = child ? indexOf(child.get()) : -1;
  if (i < 0) rt::throwText("removeChild: the object is not a child of this container");
  return removeChildAt(i);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int32_t index) {
  if (index < 0 || index >= numChildren()) rt::throwText("removeChildAt: index out of range");
  DisplayObjectPtr child = children_[static_cast<size_t>(index)];
  // Events go out while the child is still attached, so listeners still see its parent and stage.
  child->dispatchEvent(Event::make(Event::REMOVED, true));
  if (stage()) broadcastTo(child, Event::REMOVED_FROM_STAGE);
  // Listeners may have moved the child already.
  int32_t now = indexOf(child.get());
  // If a listener already removed or moved the child, there is nothing left to detach here; the
  // child is returned either way.
  if (now >= 0) detach(now);
  return child;
}

void DisplayObjectContainer::detach(int32_t index) {
  // Copied before erasing so the object stays alive while its link is cleared.
  auto child = children_[static_cast<size_t>(index)];
  children_.erase(children_.begin() + index);
  child->parent_ = nullptr;
}

// Removes from the end so earlier indices stay valid; each removal sends its events, and the loop
// runs until the list is empty.
void DisplayObjectContainer::removeChildren() {
  while (!children_.empty()) removeChildAt(numChildren() - 1);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int32_t index) const {
  if (index < 0 || index >= numChildren()) rt::throwText("getChildAt: index out of range");
  return children_[static_cast<size_t>(index)];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
  // With duplicate names, the lowest index wins; null when none matches.
  for (auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

int32_t DisplayObjectContainer::getChildIndex(const DisplayObjectPtr& child) const {
  return child ? indexOf(child.get()) : -1;
}

// The index counts in the list after removal: in [A, B, C], moving A to 2 gives [B, C, A]. No
// events are sent.
void DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, int32_t index) {
  int32_t from = getChildIndex(child);
  if (from < 0) rt::throwText("setChildIndex: the object is not a child of this container");
  if (index < 0 || index >= numChildren()) rt::throwText("setChildIndex: index out of range");
  DisplayObjectPtr keep = children_[static_cast<size_t>(from)];
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, keep);
}

void DisplayObjectContainer::swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
  int32_t i = getChildIndex(a), j = getChildIndex(b);
  if (i < 0 || j < 0) rt::throwText("swapChildren: the object is not a child of this container");
  swapChildrenAt(i, j);
}

void DisplayObjectContainer::swapChildrenAt(int32_t i, int32_t j) {
  if (i < 0 || j < 0 || i >= numChildren() || j >= numChildren()) rt::throwText("swapChildrenAt: index out of range");
  // Equal indices leave the list unchanged.
  std::swap(children_[static_cast<size_t>(i)], children_[static_cast<size_t>(j)]);
}

// Walks up from the object, so an object contains itself.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  for (const DisplayObject* o = object; o; o = o->parent())
    if (o == this) return true;
  return false;
}

// Unites every child's bounds, mapped through that child's own matrix into this container's space.
// A child's scroll rectangle stands in for its content, empty children are skipped and visibility
// is not checked. Returns false and leaves out untouched when no child has bounds.
bool DisplayObjectContainer::localContentBounds(Rectangle& out) const {
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (auto& c : children_) {
    Rectangle local;
    if (c->scrollRect())
      local = Rectangle(0, 0, c->scrollRect()->width, c->scrollRect()->height);
    else if (!c->localContentBounds(local))
      continue;
    Rectangle r = transformBounds(c->matrix(), local);
    if (!any) {
      x0 = r.x, y0 = r.y, x1 = r.right(), y1 = r.bottom();
      any = true;
    } else {
      x0 = std::min(x0, r.x), y0 = std::min(y0, r.y), x1 = std::max(x1, r.right()), y1 = std::max(y1, r.bottom());
    }
  }
  if (any) out = Rectangle(x0, y0, x1 - x0, y1 - y0);
  return any;
}

}  // namespace platform
