#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/physics/Spawnable.h"

namespace engine {
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

// A belt lying on the track that carries whatever rests on it forward and gives
// it a push. It grows with the conveyor-length upgrade, but never over the left
// edge of another placed obstacle.
class Conveyor : public Spawnable {
 public:
  float speed = 6;         // belt speed, world units per second
  float boxMoveForce = 1;  // multiplier of the push
  engine::Ref<engine::ParticleSystem> sparksLeft, sparksRight;
  engine::Ref<engine::Transform> sparksHolder;
  // Each range (x, y) is read at the upgrade's value f as x + (y - x) * f.
  engine::Vector2 sparksOffsetRange{0.436f, 2.717f};
  engine::Vector2 sparksRateRange{10, 60};
  engine::Vector2 sparksScaleRange{1, 5.5f};
  engine::Vector2 colliderCenterRange{0.4412546f, 2.743746f};
  engine::Vector2 colliderSizeRange{0.8825092f, 5.491755f};
  engine::Vector2 frameOffsetRange{0.434f, 2.74f};
  engine::Vector2 frameWidthRange{1.25f, 5.8f};
  engine::Vector3 moveDirection{1, 0, 0};
  engine::Ref<engine::SkinnedMeshRenderer> beltRenderer;

  void Awake() override;
  void Start() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Takes the longest bought length whose span holds no other obstacle's left
  // edge; keeps the shape it has when even the shortest is blocked.
  void FitLengthToSpace();
  void SetupUpgradeVisual(float f);

  static float At(engine::Vector2 range, float f) { return range.x + (range.y - range.x) * f; }

 private:
  // Whether the frame's span at length `f` holds a placed obstacle's left edge.
  bool SpanBlocked(float f) const;

  float fittedAtX_ = 0;
};

}  // namespace game
