#include "game/ui/screens/UIPause.h"

#include "game/core/GameManager.h"

namespace game {

void UIPause::Show() {
  UIPanel::Show();
  GameManager::SetTimeScale(0);
}

void UIPause::Hide() {
  UIPanel::Hide();
  GameManager::SetTimeScale(1);
}

}  // namespace game
