#include "engine/ui/UIBehaviour.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentIndex.h"

namespace engine {

void UIBehaviour::OnAttached() {
  rect_ = dynamic_cast<RectTransform*>(transform());
  index_ = &Context::Current().Require<UIComponentIndex>();
  index_->Add(gameObject(), this, (uiKind() & (kSizeFitter | kLayoutGroup)) != 0);
}

UIBehaviour::~UIBehaviour() {
  if (index_) index_->Remove(gameObject(), this);
}

UIComponentIndex& UIBehaviour::Index() { return Context::Current().Require<UIComponentIndex>(); }

}  // namespace engine
