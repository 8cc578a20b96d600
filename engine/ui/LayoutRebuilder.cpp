#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutRebuilder::Rebuild(Transform& t) {
  GameObject* go = t.gameObject();
  if (!go->activeInHierarchy()) return;
  for (auto& c : go->components()) {
    auto* ui = dynamic_cast<UIBehaviour*>(c.get());
    if (!ui || !ui->enabled()) continue;
    if (ui->uiKind() & UIBehaviour::kSizeFitter) static_cast<ContentSizeFitter*>(ui)->SetLayout();
  }
  for (auto& c : go->components()) {
    auto* ui = dynamic_cast<UIBehaviour*>(c.get());
    if (!ui || !ui->enabled()) continue;
    if (ui->uiKind() & UIBehaviour::kLayoutGroup) static_cast<LayoutGroup*>(ui)->SetLayout();
  }
  if (auto* rt = dynamic_cast<RectTransform*>(&t)) rt->rect();
  for (Transform* child : t.children()) Rebuild(*child);
}

}  // namespace engine
