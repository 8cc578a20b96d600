/*
 * Fills the ring in its constructor with deactivated, numbered copies of a prefab.
 */
#include "game/audio/PrefabRing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/core/SceneRefs.h"

namespace game {

PrefabRing::PrefabRing(const engine::Prefab& prefab, const std::string& name, int count, engine::Transform* parent)
    : capacity(count) {
  if (!parent) parent = SceneRefs::trashBin().get();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* go = engine::Instantiate(prefab, parent);
    // A failed copy is skipped, so items can hold fewer entries than capacity and the numbers in
    // the names can have gaps.
    if (!go) continue;
    go->SetActive(false);
    go->name = name + " #" + std::to_string(i);
    items.emplace_back(go);
  }
}

}  // namespace game
