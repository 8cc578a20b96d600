#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/framework/BackButtonHandler.h"

namespace game {

// Puts its action on top of the back-key list while enabled. Without an action
// bound in the scene it clicks `buttonToCall` (or does nothing).
class BackButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> buttonToCall;
  bool autofinish = true;
  BackEvent action = std::make_shared<engine::UIEvent<>>();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Finish(bool pop);
  void DefaultAction() {}
  // Clicks the target only when it is active and interactable.
  void ClickTargetButton();
};

}  // namespace game
