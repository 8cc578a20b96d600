/*
 * Creates inactive copies of templates when the scene wakes and hands out a free one by template
 * name. Nothing is marked as taken: the caller must activate a copy, or the next request returns
 * the same one.
 */
#include "game/core/ObjectPooler.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace General {
namespace {
struct PoolerSlot {
  engine::Ref<ObjectPooler> live;
};
const std::string kCloneSuffix = "(Clone)";
}  // namespace

engine::Ref<ObjectPooler>& ObjectPooler::I() { return engine::Context::Current().Require<PoolerSlot>().live; }

void ObjectPooler::Awake() {
  I() = this;
  pooledObjects.clear();
  for (const ObjectPoolItem& item : itemsToPool)
    for (int i = 0; i < item.amountToPool; ++i) MakeCopy(item);
}

void ObjectPooler::OnDestroy() {
  // Another pooler may have taken the slot by now, and it must stay registered.
  if (I().get() == this) I() = nullptr;
}

engine::GameObject* ObjectPooler::MakeCopy(const ObjectPoolItem& item) {
  const engine::Prefab* prefab = item.objectToPool.get();
  if (!prefab) return nullptr;
  engine::GameObject* copy = engine::Instantiate(*prefab, transform(), true);
  if (!copy) return nullptr;
  copy->SetActive(false);
  pooledObjects.emplace_back(copy);
  return copy;
}

engine::GameObject* ObjectPooler::GetPooledObject(const std::string& name) {
  const std::string wanted = name + kCloneSuffix;
  for (const auto& ref : pooledObjects) {
    engine::GameObject* go = ref.get();
    // Copies are told apart by name alone, so coin matches coin(Clone) and a renamed copy is no
    // longer found.
    if (go && !go->activeInHierarchy() && go->name == wanted) return go;
  }
  for (const ObjectPoolItem& item : itemsToPool)
    if (item.shouldExpand && item.objectToPool.name() == name) return MakeCopy(item);
  return nullptr;
}

}  // namespace General
