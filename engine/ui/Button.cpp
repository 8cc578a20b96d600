#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable() || !onClick) return;
  // Keep the event alive for the call: a listener may swap the button's event.
  ButtonClickedEventPtr event = onClick;
  event->Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

}  // namespace engine
