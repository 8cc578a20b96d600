#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A selectable that raises its click event when a pointer goes down and up on
// it while it is interactable. The event is an object of its own: scenes bind
// persistent listeners to it, code adds runtime ones, and a screen may swap in
// another event and put the first back later (or share one between buttons).
class Button : public Selectable, public IPointerClickHandler {
 public:
  ButtonClickedEventPtr onClick = std::make_shared<ButtonClickedEvent>();

  void OnPointerClick(PointerEventData& e) override;
  // A click from code (back key, tests): the same rules as a pointer click.
  void Press();
};

}  // namespace engine
