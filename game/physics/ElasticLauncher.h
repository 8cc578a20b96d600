#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/physics/BoxController.h"

namespace engine {
class MeshRenderer;
class ParticleRope;
}  // namespace engine

namespace game {

class Rope;

// The slingshot of slingshot mode: the box sits between elastic bands; the
// player drags it back and down inside a circle round its rest point, the bands
// redden and the phone ticks as they stretch, and letting go throws the box.
// Held at full stretch the launcher shakes harder and harder until, after 4 s,
// the bands snap and fling the box backwards.
class ElasticLauncher : public BoxController {
 public:
  static const int colorId;  // "_Color" of the bands' materials
  static constexpr float kOverholdSeconds = 4;
  static constexpr float kMinReleaseStretch = 0.4f;

  // Set in the template: one entry per band; each entry's grandparent is the band's fixed end.
  std::vector<engine::Ref<Rope>> ropes;
  engine::Vector2 limit{-3, -1};  // its length is the greatest pull from the rest point

  std::vector<engine::Ref<engine::ParticleRope>> elasticRopes;
  std::vector<engine::Ref<engine::MeshRenderer>> elasticRenderers;
  bool released = false;
  bool torn = false;
  float tension = 30;
  float sensitivityX = 0;
  float sensitivityY = 0;
  bool fullStretch = false;
  float shakeAmplitude = 0.2f;
  engine::Vector3 restLocalPosition{0};
  engine::Color tensionColor{1, 0.5f, 0.5f, 1};
  float hapticTimer = 0.2f;
  float holdTime = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  bool IsSlingshot() const override { return true; }
  void ChangeMesh() override;
  void OnBoxCreated() override;
  const engine::Prefab* GetBoxTemplate() const override;
  void ClearBox() override;
  void Detach() override;

  // A drag step: the finger's movement, already scaled to the screen.
  void ApplyDrag(const engine::Vector2& delta);
  // The release: by the player's finger, or (false) by the overhold snap.
  void OnRelease(bool byPlayer);

  float LimitLength() const { return engine::Magnitude(limit); }
  // The finger's movement of a frame as the drag reads it: pixels at a 200 dpi reference.
  static engine::Vector2 DragDelta(const engine::Vector2& screenDelta);

 protected:
  void PhysicsStep() override;

 private:
  engine::Transform* BoxTransform() const;
  void FaceAwayFromRest(engine::Transform& t);
  void TintBands(float t);
  void PulseHaptics(float t);
  void FreeBox();
  void TearElasticRopes();
  void UpdateOverhold();
  void Shake();
  void StopShake();
};

}  // namespace game
