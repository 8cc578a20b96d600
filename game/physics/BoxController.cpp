#include "game/physics/BoxController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameEvents.h"
#include "game/core/LevelController.h"
#include "game/core/Player.h"
#include "game/core/SceneRefs.h"

namespace game {

void BoxController::Init() {
  if (Player* player = SceneRefs::player().get()) player->SetCurrentBoxController(this);
  GameEvents::boxSpawned().Invoke(this);
}

engine::Vector3 BoxController::GetBoxWorldCenter() const {
  if (engine::Collider* c = boxCollider.get()) return c->bounds().center;
  return transform()->position();
}

bool BoxController::HasReachedFinish() const {
  engine::Collider* c = boxCollider.get();
  LevelController* level = SceneRefs::levelController().get();
  if (!c || !level) return false;
  return c->bounds().Intersects(level->GetFinishBounds());
}

}  // namespace game
