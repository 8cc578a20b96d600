/*
 * Swaps the event object behind a button's click, so the button's own listeners stay untouched
 * while it is switched off. Awake collects the parts and prepares the message event. Set then
 * picks the original event, the message event or the empty one, and updates the sprite and the
 * pulse to match. A click on the message event ends in ShowFloatingText, which shows the text
 * stored by Set.
 */
#include "game/ui/framework/ButtonInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/WeakBind.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameResources.h"
#include "game/core/GameUtils.h"
#include "game/core/SceneRefs.h"
#include "game/ui/framework/YoYoButton.h"

namespace game {

void ButtonInteraction::Awake() {
  button = GetComponent<engine::Button>();
  image = GetComponentInChildren<engine::Image>(true);
  if (image) normalSprite = image->sprite;
  GameResources* resources = SceneRefs::gameResources().get();
  if (resources && resources->floatingText) {
    engine::GameObject* instance = engine::Instantiate(*resources->floatingText.get(), transform());
    if (instance) floatingText = instance->GetComponentInChildren<engine::Text>(true);
  }
  floatingOffset = {0, 0};
  // The default listener is added only when the scene bound none, so a scene binding replaces it.
  if (_showTextEvent && _showTextEvent->GetPersistentEventCount() == 0) {
    _showTextEvent->AddListener(engine::WeakBind(this, &ButtonInteraction::ShowFloatingText));
  }
}

// The real action is remembered whether it was bound in the scene or added by code;
// the stand-ins this component swaps in are never taken for it.
void ButtonInteraction::RememberOriginalEvent() {
  if (!button) return;
  const engine::ButtonClickedEventPtr& current = button->onClick;
  if (!current || current == noAction_ || current == _showTextEvent) return;
  _originalEvent = current;
}

void ButtonInteraction::Set(bool active, bool interactable, const std::string& text) {
  if (!button) return;
  // Must run before the swaps below, since afterwards onClick no longer holds the real action.
  // Running it on each call also picks up an action assigned since the last one.
  RememberOriginalEvent();
  if (!active) {
    if (text.empty()) {
      // Code may have added listeners through onClick while this event was in place; clearing them
      // keeps the button without an action.
      noAction_->RemoveAllListeners();
      button->onClick = noAction_;
    } else {
      message = text;
      button->onClick = _showTextEvent;
    }
  } else if (_originalEvent) {
    button->onClick = _originalEvent;
  }
  button->SetInteractable(interactable);
  if (image) image->sprite = active ? normalSprite : inactiveSprite;
  if (YoYoButton* pulse = GetComponentInChildren<YoYoButton>(false)) {
    if (active) pulse->Play();
    else pulse->Stop();
  }
}

void ButtonInteraction::ShowFloatingText() {
  engine::Text* text = floatingText.get();
  if (!text || message.empty()) return;
  engine::RectTransform* rect = text->rectTransform();
  // Tweens from an earlier click would otherwise go on moving and fading the same text as the new
  // ones.
  engine::tween::Kill(text);
  if (rect) engine::tween::Kill(rect);
  text->text = message;
  text->gameObject()->SetActive(true);
  if (rect) {
    rect->SetAnchoredPosition(floatingOffset);
    GameUtils::DisableObjOnComplete(
        engine::tween::AnchorPosY(*rect, floatingOffset.y + 150, 1.5f).SetEase(engine::tween::Ease::OutSine),
        text->gameObject());
  }
  // The fade ends at 1.4 s and the rise at 1.5 s, so the text is already transparent when the rise
  // completes.
  engine::tween::Fade(*text, 0, 1.4f).From(1).SetEase(engine::tween::Ease::Linear);
}

}  // namespace game
