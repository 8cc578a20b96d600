#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIComponentIndex.h"

namespace engine {
namespace {
void Visit(const UIComponentIndex& index, Transform& t) {
  GameObject* go = t.gameObject();
  if (!go->activeInHierarchy()) return;
  const auto& ui = index.Of(go);
  for (UIBehaviour* c : ui)
    if (c->enabled() && (c->uiKind() & UIBehaviour::kSizeFitter)) static_cast<ContentSizeFitter*>(c)->SetLayout();
  for (UIBehaviour* c : ui)
    if (c->enabled() && (c->uiKind() & UIBehaviour::kLayoutGroup)) static_cast<LayoutGroup*>(c)->SetLayout();
  for (Transform* child : t.children()) Visit(index, *child);
}
}  // namespace

void LayoutRebuilder::Rebuild(Transform& root) { Visit(UIBehaviour::Index(), root); }

}  // namespace engine
