/*
 * Fills one upgrade row from its configured entry and the saved level, and raises that level when
 * the player buys. SetUpgrade stores a copy of the entry that Refresh and OnBuy then work from, so
 * it has to run first. The level lives in the save rather than in the row, so Refresh reads it
 * again each time.
 */
#include "game/ui/screens/UIUpgrade.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"
#include "game/publishing/KelvoraLocalizationText.h"

namespace game {

namespace {
int SavedLevel(UpgradeType type) {
  SaveData* save = GameManager::saveData();
  return save ? save->upgrades.GetLevel(type) : 0;
}
}  // namespace

void UIUpgrade::SetUpgrade(const UpgradesData::Upgrade& entry) {
  upgrade = entry;
  if (nameText)
    nameText->text = KelvoraLocalizationText::NameText("upgrade", upgrade.name, TextTransformation::ToUpper);
  Refresh();
}

void UIUpgrade::Refresh() {
  const int level = SavedLevel(upgrade.type);
  // Saved levels count from 0 and the label from 1: a saved 2 is shown as 3.
  if (levelText) levelText->text = KelvoraLocalizationText::Upper("level_n", std::to_string(level + 1));
  UpgradesData* data = SceneRefs::upgradesData();
  if (priceText) priceText->text = std::to_string(data ? data->GetCurrentPrice(upgrade.type) : 0);
  if (buyBtn) buyBtn->gameObject()->SetActive(level < static_cast<int>(upgrade.levels.size()));
}

void UIUpgrade::OnBuy() {
  SaveData* save = GameManager::saveData();
  if (save && SavedLevel(upgrade.type) + 1 < static_cast<int>(upgrade.levels.size()))
    save->upgrades.IncreaseLevel(upgrade.type);
  Refresh();
}

}  // namespace game
