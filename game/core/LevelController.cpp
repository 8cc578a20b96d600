#include "game/core/LevelController.h"

#include <memory>

#include "engine/core/Objects.h"
#include "game/core/GameManager.h"
#include "game/core/MTRandom.h"
#include "game/core/SceneRefs.h"

namespace game {

void LevelController::Awake() {
  if (SceneRefs::levelController() && SceneRefs::levelController().get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  SceneRefs::levelController() = this;
}

void LevelController::CreateWorld() {
  SaveData* save = GameManager::saveData();
  // Every layout draw comes from a generator seeded with the world, so a world repeats on every reload.
  SceneRefs::levelRandom() = std::make_shared<MTRandom>(static_cast<uint32_t>(save ? save->world : 1));
}

void LevelController::CreatePlayer(bool /*skipLauncher*/) {}

void LevelController::CreateCrane() {}

}  // namespace game
