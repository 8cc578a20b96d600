#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/LayoutElementInterface.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

class Canvas;
class Material;

// Something drawn on a canvas. Its geometry is built in its rectangle's local
// space and cached until the graphic, its rectangle or the canvas scale
// changes; colour and group alpha are applied when the frame is batched, so
// colour tweens cost nothing here.
class Graphic : public UIBehaviour, public ILayoutElement {
 public:
  unsigned uiKind() const override { return kGraphic; }
  ILayoutElement* layoutElement() override { return this; }

  Color color = Color::White();
  // Pointer hits: false lets events through to what lies below.
  bool raycastTarget = true;
  // Optional look changes read when drawn: "_EffectAmount" (grey, 0..1) and
  // "_StencilComp", a compare function that replaces the masks' "equal"
  // (6 = NotEqual: shown only outside the enclosing mask's shape).
  std::shared_ptr<Material> material;

  // The tint of a selectable's transition, multiplied with `color` when drawn,
  // so colour tweens of the game and press feedback do not overwrite each other.
  Color transitionTint = Color::White();

  Canvas* canvas() const;
  void SetVerticesDirty() { verticesDirty_ = true; }

  // The geometry for a canvas whose unit is `pixelsPerUnit` screen pixels.
  const UIGeometry& GetGeometry(float pixelsPerUnit);
  // A hit at a point inside the rectangle (local space) counts.
  virtual bool IsRaycastLocationValid(const Vector2& /*local*/) const { return true; }

 protected:
  virtual void OnPopulateMesh(UIGeometry& geometry, float pixelsPerUnit) = 0;
  // Graphics with plain fields compare them with what they last built from.
  virtual bool InputsChanged() { return false; }
  void OnEnable() override { SetVerticesDirty(); }

 private:
  UIGeometry geometry_;
  bool verticesDirty_ = true;
  uint64_t builtRectVersion_ = 0;
  float builtPixelsPerUnit_ = 0;
};

}  // namespace engine
