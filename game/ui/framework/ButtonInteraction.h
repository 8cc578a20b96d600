#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
struct Sprite;
}

namespace game {

// Switches a button between its normal action, a floating message telling the
// player why not, and no action at all.
class ButtonInteraction : public engine::Behaviour {
 public:
  const engine::Sprite* inactiveSprite = nullptr;
  const engine::Sprite* normalSprite = nullptr;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> floatingText;
  std::string message;
  engine::Vector2 floatingOffset{0, 0};
  engine::ButtonClickedEventPtr _originalEvent;
  engine::ButtonClickedEventPtr _showTextEvent = std::make_shared<engine::ButtonClickedEvent>();

  void Awake() override;
  void Set(bool active, bool interactable, const std::string& message);
  void ShowFloatingText();

 private:
  void RememberOriginalEvent();

  // The listener-less event of a button left clickable without an action.
  engine::ButtonClickedEventPtr noAction_ = std::make_shared<engine::ButtonClickedEvent>();
};

}  // namespace game
