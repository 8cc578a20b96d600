#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/ObjectPoolItem.h"

namespace engine {
class GameObject;
}

namespace General {

// Copies made once and handed out again: a copy is free while it is inactive.
// The scene's pooler is reachable as `I()`; the pool lives as long as its scene.
class ObjectPooler : public engine::Behaviour {
 public:
  static engine::Ref<ObjectPooler>& I();

  std::vector<ObjectPoolItem> itemsToPool;  // set in the scene
  std::vector<engine::Ref<engine::GameObject>> pooledObjects;

  void Awake() override;
  void OnDestroy() override;

  // The first free copy of the template named `name`, in list order; else a new
  // copy when that item may grow; else none.
  engine::GameObject* GetPooledObject(const std::string& name);

 private:
  engine::GameObject* MakeCopy(const ObjectPoolItem& item);
};

}  // namespace General
