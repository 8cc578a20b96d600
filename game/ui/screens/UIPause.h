#pragma once
#include "engine/core/Ref.h"
#include "game/ui/framework/UIPanel.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// The pause screen: while it is open the game stands still, the music is
// muffled, the wind is silent and the HUD is hidden. From it the player opens
// the settings (the pause screen stays open, unseen, beneath them) or leaves
// the level, which starts it over from the saved state.
class UIPause : public UIPanel {
 public:
  UIPause() {
    type = PanelType::Pause;
    fullscreen = true;
  }

  // The group on the screen's own object, taken when it is created.
  engine::Ref<engine::CanvasGroup> canvasGroup;

  void Awake() override;
  void Show() override;
  void Hide() override;
  void OnSettings();
  void OnExit();
};

}  // namespace game
