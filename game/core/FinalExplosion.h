#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// The trigger at the far end of the finish row: a box that reaches it blows up,
// scatters the loose pieces around it and ends the throw a second later.
class FinalExplosion : public engine::Behaviour {
 public:
  static constexpr int kBoxLayer = 8;
  static constexpr int kScatterLayer = 18;
  static constexpr float kRadius = 4;
  static constexpr const char* kExplodableTag = "Explodable";

  engine::Ref<engine::GameObject> explosion;  // holds the particle system

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Scatter(const engine::Vector3& centre);
};

}  // namespace game
