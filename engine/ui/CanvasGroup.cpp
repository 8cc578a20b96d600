#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIComponentIndex.h"

namespace engine {
namespace {
// Visits each enabled group from `go` up; stops when `visit` returns false or
// after a group that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* go, F&& visit) {
  const UIComponentIndex& index = UIBehaviour::Index();
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    bool stop = false;
    for (UIBehaviour* c : index.Of(t->gameObject())) {
      if (!(c->uiKind() & UIBehaviour::kCanvasGroup) || !c->enabled()) continue;
      auto* g = static_cast<CanvasGroup*>(c);
      if (!visit(*g)) return;
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::GroupAlpha(const GameObject* go) {
  float a = 1;
  ForEachGroup(go, [&](CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

namespace {
// False as soon as one enclosing group has the flag off.
bool AllGroups(const GameObject* go, bool CanvasGroup::*flag) {
  bool ok = true;
  ForEachGroup(go, [&](CanvasGroup& g) {
    ok = g.*flag;
    return ok;
  });
  return ok;
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* go) { return AllGroups(go, &CanvasGroup::interactable); }
bool CanvasGroup::AllowsRaycasts(const GameObject* go) { return AllGroups(go, &CanvasGroup::blocksRaycasts); }

}  // namespace engine
