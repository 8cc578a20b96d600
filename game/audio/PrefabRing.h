#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

namespace game {

// A fixed ring of inactive copies of a template, made up front.
class PrefabRing {
 public:
  // Under `parent`, or the trash bin's parent when none is given.
  PrefabRing(const engine::Prefab& prefab, const std::string& name, int count = 10,
             engine::Transform* parent = nullptr);

  int capacity = 10;
  std::vector<engine::Ref<engine::GameObject>> items;
  int nextIndex = 0;
};

}  // namespace game
