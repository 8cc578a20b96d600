#include "game/ui/screens/UIGameplay.h"

#include <string>

#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/publishing/Kelvora.h"

namespace game {

void UIGameplay::Init() {
  initialized_ = true;
  if (SaveData* save = GameManager::saveData(); save && level) level->text = "LEVEL " + std::to_string(save->level);
}

void UIGameplay::ShowWeaponsIcon() {
  weaponsIconShown_ = true;
  if (newWeaponsBadge) newWeaponsBadge->SetActive(true);
}

bool UIGameplay::IsSlingshot() { return Kelvora::remoteConfig().launcher_setting == 1; }

}  // namespace game
