#include "game/ui/framework/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/SceneRefs.h"
#include "game/ui/framework/UIController.h"

namespace game {

void UIPanel::Show() { gameObject()->SetActive(true); }

void UIPanel::Hide() {
  engine::Ref<engine::GameObject> self = gameObject();
  if (onClose) {
    // A copy: the callback may replace onClose, which is then cleared below all the same.
    std::function<void()> callback = onClose;
    callback();
  }
  onClose = nullptr;
  if (self) self->SetActive(false);
}

void UIPanel::OnEnable() {
  if (UIController* ui = SceneRefs::uiController().get()) ui->OnPanelChange();
}

void UIPanel::OnDisable() {
  if (UIController* ui = SceneRefs::uiController().get()) ui->OnPanelChange();
}

}  // namespace game
