#pragma once

namespace engine {

// What a component tells layout groups about the size it wants along each
// axis. -1 means "no opinion" (another element on the object decides).
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Called before the getters of each axis, horizontal first.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
