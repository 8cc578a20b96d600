#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/framework/UIPanel.h"

namespace game {

// Sound, music and vibration switches, saved at once, and the way back to the
// consent popup. A switch node's second child holds the on look, then the off look.
class UISettings : public UIPanel {
 public:
  UISettings() { type = PanelType::Settings; }

  engine::Ref<engine::GameObject> hapticToggle;
  engine::Ref<engine::GameObject> soundsToggle;
  engine::Ref<engine::GameObject> musicToggle;

  void Show() override;
  void Hide() override;
  void OnSounds();
  void OnMusic();
  void OnHaptic();
  void Exit() { Hide(); }
  void OnWithdraw();
  // The quality switch is not offered; kept for the button it would bind to.
  void OnQuality() {}

  // Shows the switches as saved, applies sound and music to the audio and saves.
  void RefreshToggles();
  static void SetToggleVisual(engine::GameObject* node, bool on);

 private:
  static void ApplyAudioStates(bool sounds, bool music);
};

}  // namespace game
