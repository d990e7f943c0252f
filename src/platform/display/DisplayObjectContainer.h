#pragma once
// A display object with an ordered list of children, drawn first to last (the last
// on top). Adding a child takes it from its old parent; a child that joins or leaves
// a tree on the stage, and all its descendants, receive "addedToStage" or
// "removedFromStage".

#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

class DisplayObjectContainer : public DisplayObject {
  RT_OBJECT(DisplayObjectContainer)
  DisplayObjectContainer() = default;
  ~DisplayObjectContainer() override;

  // Each returns the child; an index out of range raises a text error.
  DisplayObjectPtr addChild(const DisplayObjectPtr& child);
  DisplayObjectPtr addChildAt(const DisplayObjectPtr& child, int32_t index);
  // Removing an object that is not a child raises a text error.
  DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
  DisplayObjectPtr removeChildAt(int32_t index);
  void removeChildren();
  DisplayObjectPtr getChildAt(int32_t index) const;
  DisplayObjectPtr getChildByName(std::string_view name) const;
  // -1 when the object is not a child.
  int32_t getChildIndex(const DisplayObjectPtr& child) const;
  void setChildIndex(const DisplayObjectPtr& child, int32_t index);
  void swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b);
  void swapChildrenAt(int32_t i, int32_t j);
  bool contains(const DisplayObject* object) const;
  int32_t numChildren() const { return static_cast<int32_t>(children_.size()); }
  const std::vector<DisplayObjectPtr>& children() const { return children_; }

  // Dispatches a fresh event of the type to the object and every descendant that
  // listens for it, parents before children; the list is fixed before any listener runs.
  static void broadcastTo(const DisplayObjectPtr& root, const std::string& type);

  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

 protected:
  bool localContentBounds(Rectangle& out) const override;

 private:
  int32_t indexOf(const DisplayObject* child) const;
  void detach(int32_t index);

  std::vector<DisplayObjectPtr> children_;
  bool mouseChildren_ = true;
};

using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;

}  // namespace platform
