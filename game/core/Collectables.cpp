/*
 * Fills the slots of a coin group with coins that have not been picked up. Spawn numbers the slots
 * from a counter shared by the level's groups, skips numbers found in the save and hands each new
 * coin its number. Groups must therefore spawn in the same order on each load for the numbers to
 * match.
 */
#include "game/core/Collectables.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "game/core/Collectable.h"
#include "game/core/GameManager.h"
#include "game/core/GameResources.h"
#include "game/core/LevelController.h"
#include "game/core/SaveData.h"
#include "game/core/SceneRefs.h"

namespace game {

void Collectables::Spawn() {
  GameResources* resources = SceneRefs::gameResources().get();
  const engine::Prefab* coin = resources ? resources->coinCollectable.get() : nullptr;
  SaveData* save = GameManager::saveData();
  static const std::vector<int> kNone;
  const std::vector<int>& picked = save ? save->PickedUpCoins : kNone;
  const int slots = transform()->childCount();
  for (int i = 0; i < slots; ++i) {
    engine::Transform* slot = transform()->GetChild(i);
    // The number is taken before the skip below. With the counter at 5, three slots get 5, 6 and
    // 7; if 6 was picked up, the third slot still gets 7.
    const int id = LevelController::coinIndex()++;
    if (std::find(picked.begin(), picked.end(), id) != picked.end() || !coin) continue;
    engine::GameObject* copy = engine::Instantiate(*coin, slot, false);
    if (Collectable* c = copy ? copy->GetComponent<Collectable>() : nullptr) c->Index(id);
  }
}

}  // namespace game
