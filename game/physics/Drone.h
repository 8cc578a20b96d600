#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/PrefabRef.h"
#include "game/physics/Spawnable.h"

namespace engine {
class AudioSource;
class LineRenderer;
}  // namespace engine

namespace game {

// Hovers on a tether above its base, rising and sinking to meet the flying
// box's height as it comes, and explodes on contact, pushing the box up and
// forward: as hard as the drone-power upgrade says, less the faster the box
// already flies. The drone-height upgrade sets how high it may climb.
class Drone : public Spawnable {
 public:
  // The flying sound runs while the box is this close and not this far past.
  static constexpr float kHearDistance = 30;
  static constexpr float kHearPast = 7;

  engine::Ref<engine::LineRenderer> _lineRenderer;
  engine::Ref<engine::Transform> drone;
  std::vector<PrefabRef> particles;  // explosion effects, copied where it blows
  engine::Vector2 heightRange{0, 3};  // (lowest, highest) world y of the flying part
  engine::Ref<engine::AudioSource> flySource;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Follows the launched box's height (every frame after the launch).
  void Track(engine::Transform* box);

  bool exploded() const { return exploded_; }
  // The velocity change a drone of `power` gives a box flying at `speed`.
  static engine::Vector3 Push(float power, float speed);

 private:
  void Explode(engine::Collider& other);
  void StopFlySound();

  bool exploded_ = false;
};

}  // namespace game
