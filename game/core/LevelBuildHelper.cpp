#include "game/core/LevelBuildHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"

namespace game {

void LevelBuildHelper::Awake() {
  if (!ground)
    if (engine::Transform* child = transform()->Find("Ground")) ground = child->gameObject();
  if (!ground) return;
  engine::Destroy(ground.get());
  engine::Destroy(this);
}

}  // namespace game
