#pragma once
// Shared steps of the placed-obstacle tests: boot the game to a level, place
// obstacles on its track and drop plain bodies onto them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/LevelController.h"
#include "game/core/SceneRefs.h"
#include "game/physics/Spawnable.h"
#include "support/GameHarness.h"

namespace obstacle_test {

inline game::LevelController* Boot(testing_support::GameHarness& h) {
  EXPECT_GE(h.StepUntilPlaying(), 0);
  return game::SceneRefs::levelController().get();
}

inline engine::Transform* Holder() {
  game::LevelController* level = game::SceneRefs::levelController().get();
  return level ? level->spawnablesHolder.get() : nullptr;
}

// A point of the track well past the launcher, clear of the generated chunks' start.
inline float TrackX(float along) {
  game::LevelController* level = game::SceneRefs::levelController().get();
  return (level ? level->initialStartOffset : 50) + along;
}

// A copy of the obstacle template at x, as the shop places one (under the holder).
template <class T = game::Spawnable>
T* Place(const std::string& prefab, float x) {
  const engine::Prefab* p = engine::Prefab::Find(prefab);
  EXPECT_NE(p, nullptr) << prefab;
  if (!p) return nullptr;
  engine::GameObject* go = engine::Instantiate(*p, {x, 0, 0}, engine::IdentityQuaternion(), Holder());
  return go ? go->GetComponent<T>() : nullptr;
}

// A plain unit crate: a dynamic body on `layer` (the box's by default), far from the ground's edge.
inline engine::Rigidbody* Crate(const engine::Vector3& at, int layer = engine::Layers::Box, float mass = 5) {
  engine::GameObject* go = engine::GameObject::Create("TestCrate");
  go->SetLayer(layer);
  go->transform()->SetPosition(at);
  go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  auto* body = go->AddComponent<engine::Rigidbody>();
  body->SetMass(mass);
  return body;
}

}  // namespace obstacle_test
