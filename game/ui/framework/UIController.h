#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sequence/Sequence.h"

namespace game {

class UIGameplay;

// The screen manager: opens and closes the screens and shows the in-level HUD.
class UIController : public engine::Behaviour {
 public:
  void Awake() override;

  void ShowGameplay(bool visible);
  // Shows the HUD; a sequence the start-up waits for.
  engine::Sequence TryToShowGameplay();

  engine::Ref<UIGameplay> uiGameplay;
};

}  // namespace game
