/*
 * Ties one back-key action to the time its component is enabled, and can forward that action to an
 * ordinary button's click.
 */
#include "game/ui/framework/BackButton.h"

#include "engine/core/GameObject.h"

namespace game {

void BackButton::Awake() {
  if (!action || action->GetPersistentEventCount() > 0) return;
  engine::Ref<BackButton> self = this;
  // Decided once here: a target assigned after Awake does not switch the listener from
  // DefaultAction to the click.
  const bool clicks = static_cast<bool>(buttonToCall);
  action->AddListener([self, clicks] {
    if (!self) return;
    if (clicks) self->ClickTargetButton();
    else self->DefaultAction();
  });
}

void BackButton::OnEnable() { BackButtonHandler::PushEvent(action); }
void BackButton::OnDisable() { BackButtonHandler::PopEvent(action); }

void BackButton::Finish(bool pop) {
  // Popping early is harmless, as the later pop in OnDisable finds nothing to remove.
  if (pop && action) BackButtonHandler::PopEvent(action);
}

void BackButton::ClickTargetButton() {
  engine::Button* button = buttonToCall.get();
  if (!button || !button->gameObject()->activeInHierarchy() || !button->IsInteractable()) return;
  button->onClick->Invoke();
  if (autofinish) Finish(true);
}

}  // namespace game
