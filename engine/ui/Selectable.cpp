/*
 * Counts pointer presses and entries, derives a state from them and the interactable flag, and
 * eases a tint or scale towards that state. Update compares the state every frame, so a change of
 * the flag or of an enclosing canvas group needs no notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  // A press dragged outside shows as normal, and as pressed again when it returns.
  if (pointerDown_ > 0 && pointerInside_ > 0) return State::Pressed;
  if (pointerInside_ > 0) return State::Highlighted;
  return State::Normal;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  baseScale_ = transform()->localScale();
}

void Selectable::OnEnable() { ApplyTransition(true); }

void Selectable::OnDisable() {
  // Cleared so that a press or hover cut short by disabling does not persist after enabling.
  pointerDown_ = pointerInside_ = 0;
  ApplyTransition(true);
}

void Selectable::Update() { ApplyTransition(false); }

void Selectable::ApplyTransition(bool instant) {
  State s = currentState();
  if (!hasShown_ || s != shown_) {
    // Indexed by the State value, so the order must match the enum.
    const Color* target[4] = {&colors.normalColor, &colors.highlightedColor, &colors.pressedColor,
                              &colors.disabledColor};
    Graphic* g = targetGraphic.get();
    // Starting from the tint on show lets an interrupted fade continue without a jump.
    tintFrom_ = g ? g->transitionTint : Color::White();
    tintTo_ = *target[static_cast<int>(s)] * colors.colorMultiplier;
    scaleFrom_ = scaleTo_;
    scaleTo_ = s == State::Pressed ? pressedScale : 1.0f;
    fade_ = 0;
    shown_ = s;
    hasShown_ = true;
  }
  if (fade_ >= 1 && !instant) return;
  float dt = static_cast<float>(Context::Current().time().unscaledDeltaTime);
  // A duration of zero finishes at once instead of dividing by it.
  fade_ = instant || colors.fadeDuration <= 0 ? 1.0f : Mathf::Clamp01(fade_ + dt / colors.fadeDuration);
  if (transition == Transition::ColorTint) {
    if (Graphic* g = targetGraphic.get()) g->transitionTint = Lerp(tintFrom_, tintTo_, fade_);
  } else if (transition == Transition::Scale) {
    float k = Mathf::Lerp(scaleFrom_, scaleTo_, fade_);
    transform()->SetLocalScale(baseScale_ * k);
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  ++pointerDown_;
  ApplyTransition(false);
}
void Selectable::OnPointerUp(PointerEventData&) {
  if (pointerDown_ > 0) --pointerDown_;
  ApplyTransition(false);
}
void Selectable::OnPointerEnter(PointerEventData&) { ++pointerInside_; }
void Selectable::OnPointerExit(PointerEventData&) {
  if (pointerInside_ > 0) --pointerInside_;
}

}  // namespace engine
