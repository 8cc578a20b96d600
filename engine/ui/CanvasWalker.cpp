/*
 * Walks a canvas's tree depth first and reports its graphics to a visitor together with the state
 * inherited from above. Visit folds an object's enabled components into its state, reports its
 * graphic, then hands a second state, with the object's own masks added, to its children. States
 * are passed by value, so nothing an object imposes reaches its siblings.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentIndex.h"

namespace engine {
namespace {
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Without overlap the size becomes zero, not negative: spans 0..10 and 20..30 give x0 = 20, x1 =
  // 10 and width 0, so nothing is inside.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Clip(CanvasWalker::State& s, const Rect& r) {
  // The first clip replaces the rectangle, because the default one holds no limit to intersect
  // with.
  s.scissorRect = s.scissor ? Intersect(s.scissorRect, r) : r;
  s.scissor = true;
}
}  // namespace

// Takes the bounding box of the projected corners, so a rotated rectangle yields a larger upright
// one. A transform that is not a RectTransform gives a default Rect.
Rect CanvasWalker::ScreenRect(Canvas& canvas, Transform& t) {
  auto* rt = dynamic_cast<RectTransform*>(&t);
  if (!rt) return {};
  auto corners = rt->GetWorldCorners();
  Vector2 mn(1e30f), mx(-1e30f);
  for (auto& c : corners) {
    Vector2 p(canvas.WorldToScreen(c));
    mn = glm::min(mn, p);
    mx = glm::max(mx, p);
  }
  return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

void CanvasWalker::Walk(Canvas& canvas, Visitor& visitor) {
  // The root flag stops the starting canvas from being skipped for its own overrideSorting.
  Visit(canvas, UIBehaviour::Index(), *canvas.transform(), State{}, visitor, true);
}

void CanvasWalker::Visit(Canvas& canvas, const UIComponentIndex& index, Transform& t, State s, Visitor& visitor,
                         bool root) {
  GameObject* go = t.gameObject();
  // An inactive object ends the whole branch, while a disabled component below is merely passed
  // over and the children are still visited.
  if (!go->activeInHierarchy()) return;
  Graphic* graphic = nullptr;
  bool mask = false, hiddenMask = false, rectMask = false;
  const std::vector<UIBehaviour*>& components = index.Of(go);
  for (UIBehaviour* ui : components) {
    if (!ui->enabled()) continue;
    unsigned kind = ui->uiKind();
    if (kind & UIBehaviour::kCanvas) {
      if (!root && static_cast<Canvas*>(ui)->overrideSorting) return;
    } else if (kind & UIBehaviour::kGraphic) {
      // Only the first enabled graphic of an object is reported.
      if (!graphic) graphic = static_cast<Graphic*>(ui);
    } else if (kind & UIBehaviour::kCanvasGroup) {
      auto* g = static_cast<CanvasGroup*>(ui);
      if (g->ignoreParentGroups) {
        // Replaces what the ancestors imposed: under a parent alpha of 0.5, a group of 0.8 gives
        // 0.8 here and 0.4 in the other branch.
        s.alpha = g->alpha;
        s.interactable = g->interactable;
        s.blocksRaycasts = g->blocksRaycasts;
      } else {
        s.alpha *= g->alpha;
        s.interactable = s.interactable && g->interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
      }
    } else if (kind & UIBehaviour::kMask) {
      mask = true;
      hiddenMask = !static_cast<Mask*>(ui)->showMaskGraphic;
    } else if (kind & UIBehaviour::kRectMask) {
      rectMask = true;
    }
  }
  // 3D models sit on objects of their own: objects with UI components are not probed.
  if (components.empty() && s.stencilDepth > 0 && visitor.wantsMaskedRenderers()) {
    if (auto* r = go->GetComponent<Renderer>(); r && r->enabled()) visitor.OnMaskedRenderer(*r, s);
  }
  State inner = s;
  // A Mask needs a graphic for its shape; without one it has no effect and the depth stays the
  // same.
  const bool masking = graphic && mask;
  if (masking) {
    inner.stencilDepth = s.stencilDepth + 1;
    visitor.OnMaskGraphic(*graphic, s, inner, !hiddenMask);
  } else if (graphic) {
    visitor.OnGraphic(*graphic, s);
  }
  // Clips `inner` only after the object's own graphic was reported with `s`, so a rectangle mask
  // limits its children and not itself.
  if (rectMask) Clip(inner, ScreenRect(canvas, t));
  for (Transform* child : t.children()) Visit(canvas, index, *child, inner, visitor, false);
  // Gets the same two states as OnMaskGraphic, so a visitor can undo exactly what it did there.
  if (masking) visitor.OnMaskEnd(*graphic, s, inner);
}

}  // namespace engine
