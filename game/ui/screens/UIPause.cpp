/*
 * Freezes and quiets the game while the panel is open. Show and Hide mirror each other over the
 * time scale, music, wind and gameplay UI, so a change to one needs its opposite in the other.
 */
#include "game/ui/screens/UIPause.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/audio/Sounds.h"
#include "game/core/GameManager.h"
#include "game/core/SceneRefs.h"
#include "game/ui/framework/UIController.h"

namespace game {

namespace {
constexpr float kFade = 0.25f;
}  // namespace

void UIPause::Awake() { canvasGroup = GetComponent<engine::CanvasGroup>(); }

void UIPause::Show() {
  UIPanel::Show();
  GameManager::SetTimeScale(0);
  if (Sounds* sounds = SceneRefs::sounds()) {
    sounds->MuffleMusic(kFade);
    sounds->FadeOutWindNoise(kFade);
  }
  if (UIController* ui = SceneRefs::uiController().get()) ui->ShowGameplay(false);
}

void UIPause::Hide() {
  UIPanel::Hide();
  GameManager::SetTimeScale(1);
  if (Sounds* sounds = SceneRefs::sounds()) {
    sounds->UnmuffleMusic(kFade);
    sounds->FadeInWindNoise(kFade);
  }
  if (UIController* ui = SceneRefs::uiController().get()) ui->ShowGameplay(true);
}

void UIPause::OnSettings() {
  // Hidden by alpha rather than by Hide(), which would set the time scale back to 1 and let the
  // game run beneath the settings.
  if (canvasGroup) canvasGroup->alpha = 0;
  UIController* ui = SceneRefs::uiController().get();
  UIPanel* settings = ui ? ui->ShowAndReturn(PanelType::Settings) : nullptr;
  if (!settings) {
    // No settings to show: the pause screen must not stay invisible.
    if (canvasGroup) canvasGroup->alpha = 1;
    return;
  }
  // Tested again when the settings close, as this screen may be gone by then.
  engine::Ref<UIPause> self = this;
  settings->onClose = [self] {
    if (self && self->canvasGroup) self->canvasGroup->alpha = 1;
  };
}

void UIPause::OnExit() {
  // Time scale and sound are put back before the scene restarts.
  Hide();
  GameManager::RestartScene();
}

}  // namespace game
