#include "game/content/ObjectPoolContent.h"

#include "engine/core/GameObject.h"
#include "game/content/BoxPrefabs.h"
#include "game/core/ObjectPooler.h"

namespace game::content {

General::ObjectPooler* BuildObjectPool() {
  engine::GameObject* go = engine::GameObject::Create("ObjectPooler");
  auto* pooler = go->AddComponent<General::ObjectPooler>();
  // A minigun's burst keeps about this many tracers in the air; more are made if it ever needs them.
  pooler->itemsToPool.push_back({PrefabRef(kBulletTrail), 24, true});
  return pooler;
}

}  // namespace game::content
