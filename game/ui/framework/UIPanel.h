#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "game/ui/framework/PanelType.h"

namespace game {

// The base of every screen. A screen is open while its object is active. `onClose`
// is one-shot: the next Hide runs it (while the screen is still active) and clears it.
class UIPanel : public engine::Behaviour {
 public:
  std::function<void()> onClose;
  PanelType type = PanelType::Invalid;
  bool fullscreen = true;
  bool usesPerspective = false;

  // Screens override these and call the base first.
  virtual void Show();
  void OnDisable() override;
  virtual void Hide();
  void OnEnable() override;
};

}  // namespace game
