#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class ILayoutElement;
class RectTransform;
class UIComponentIndex;

// Base of the UI components. The per-frame walks of the UI look components up
// through the index they register in and branch on their kind instead of
// probing every type.
class UIBehaviour : public Behaviour {
 public:
  enum Kind : unsigned {
    kGraphic = 1u << 0,
    kCanvasGroup = 1u << 1,
    kMask = 1u << 2,
    kRectMask = 1u << 3,
    kLayoutGroup = 1u << 4,
    kSizeFitter = 1u << 5,
    kLayoutElement = 1u << 6,
    kCanvas = 1u << 7,
  };
  ~UIBehaviour() override;

  virtual unsigned uiKind() const { return 0; }
  // The component as a layout element, when it reports sizes to layout groups.
  virtual ILayoutElement* layoutElement() { return nullptr; }

  // The rect transform of the object, or null when it has a plain transform.
  RectTransform* rectTransform() const { return rect_; }

  // The index of the current engine: the UI components of each object.
  static UIComponentIndex& Index();

 protected:
  void OnAttached() override;

 private:
  RectTransform* rect_ = nullptr;
  UIComponentIndex* index_ = nullptr;
};

}  // namespace engine
