#include "engine/ui/UIBehaviour.h"

#include "engine/core/Assert.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentIndex.h"

namespace engine {

void UIBehaviour::OnAttached() {
  rect_ = dynamic_cast<RectTransform*>(transform());
  // A canvas may stand on a plain transform; what is laid out or drawn needs a rectangle.
  ENGINE_ASSERT(rect_ || (uiKind() & ~(kCanvas | kCanvasGroup)) == 0,
                "a UI component on an object with a plain transform lays out and draws nothing: make the object "
                "with GameObject::CreateWith<RectTransform>");
  index_ = &Context::Current().Require<UIComponentIndex>();
  index_->Add(gameObject(), this, (uiKind() & (kSizeFitter | kLayoutGroup)) != 0);
}

UIBehaviour::~UIBehaviour() {
  if (index_) index_->Remove(gameObject(), this);
}

UIComponentIndex& UIBehaviour::Index() { return Context::Current().Require<UIComponentIndex>(); }

}  // namespace engine
