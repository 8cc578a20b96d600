/*
 * Gathers the separate registration functions for world prefabs, UI prefabs, gun cells and the
 * HUD, customize, spawn shop and debug menu templates behind one call, run in a fixed order.
 */
#include "game/content/Templates.h"

#include "game/content/GameplayUi.h"
#include "game/content/WorldPrefabs.h"
#include "game/content/ui/DebugUIUi.h"
#include "game/content/ui/GunCellsUi.h"
#include "game/content/ui/UICustomizeUi.h"
#include "game/content/ui/UIGameplayUi.h"
#include "game/content/ui/UISpawnShopUi.h"

namespace game::content {

void RegisterTemplates() {
  RegisterWorldPrefabs();
  RegisterUiPrefabs();
  GunCellsUi::RegisterCellPrefabs();
  RegisterHudTemplates();
  RegisterCustomizeTemplates();
  RegisterSpawnShopTemplates();
  RegisterDebugMenuTemplates();
}

}  // namespace game::content
