/*
 * Answers what size an object wants by asking its enabled components that offer an ILayoutElement.
 * The three getters share Query and differ only in the value they read and in the floor put under
 * the preferred size.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentIndex.h"

namespace engine {
namespace {
template <class F>
float Query(RectTransform& rect, F&& get, float fallback) {
  float value = fallback;
  int bestPriority = -1 << 30;
  for (UIBehaviour* c : UIBehaviour::Index().Of(rect.gameObject())) {
    ILayoutElement* e = c->enabled() ? c->layoutElement() : nullptr;
    if (!e) continue;
    float v = get(*e);
    // Only negative values are skipped. Zero is a real answer: a preferred width of 0 at priority
    // 1 beats 120 at priority 0.
    if (v < 0) continue;
    int p = e->layoutPriority();
    if (p > bestPriority) {
      bestPriority = p;
      value = v;
    } else if (p == bestPriority) {
      value = std::max(value, v);
    }
  }
  return value;
}
}  // namespace

float LayoutUtility::GetMinSize(RectTransform& rect, int axis) {
  return Query(rect, [axis](ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(RectTransform& rect, int axis) {
  float pref = Query(rect, [axis](ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0);
  // Minimum and preferred may come from different components and so be out of order: 80 and 50
  // give 80.
  return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(RectTransform& rect, int axis) {
  return Query(rect, [axis](ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); }, 0);
}

// One enabled element is enough. The kind is tested before the static_cast, which checks nothing
// itself.
bool LayoutUtility::IgnoresLayout(RectTransform& rect) {
  for (UIBehaviour* c : UIBehaviour::Index().Of(rect.gameObject()))
    if (c->enabled() && (c->uiKind() & UIBehaviour::kLayoutElement) && static_cast<LayoutElement*>(c)->ignoreLayout)
      return true;
  return false;
}

}  // namespace engine
