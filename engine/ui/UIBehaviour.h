#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

// Base of the UI components. The per-frame walks of the UI look each component
// up once through this class and branch on its kind instead of probing every type.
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
  virtual unsigned uiKind() const { return 0; }

  // The rect transform of the object, or null when it has a plain transform.
  RectTransform* rectTransform() const;
};

}  // namespace engine
